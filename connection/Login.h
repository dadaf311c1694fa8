// The login with the game server: "auth" for a server token, "register" to link a new social player, and
// "getFbStatus" with "migrate" to move an account; every successful path ends with "getInitInfo", whose
// record the game applies to the player, the shop, the map and the start of play. A login that runs out of
// attempts plays offline.
#pragma once

#include "connection/ServerPart.h"

namespace connection {

class Login : public ServerPart {
public:
    // At most this many "auth" requests in a run lead to a retry; the entry points always send one.
    static constexpr int authMax = 3;
    // The texts of the register reply that the login knows.
    static constexpr const char* connected = "Connected...";
    static constexpr const char* needMigration = "Need migration";

    explicit Login(Online& online);

    void soap_auth();
    void soap_register();
    void soap_getFbStatus();
    void soap_migrate();
    void soap_getInitInfo();
    // Ends a login that has run out of attempts.
    void authFail();
    int authN() const { return authN_; }
    // A social login is being completed ("Loading data" stays up until the record arrives).
    bool waitFacebookProgress = false;

private:
    void onResponse_auth();
    void onResponse_register();
    void onResponse_getInitInfo();
    void retryOrFail();
    void applyLevels();
    void storeRecord();
    void applyShop();

    int authN_ = 0;
};

}  // namespace connection
