// The fifteen methods of the game server, as the local server answers them: each request is read, its token
// checked (every method but "auth" and "register", which name the account), and answered from the store.
#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "standin/GameStore.h"
#include "standin/RecordReplies.h"
#include "standin/ServerConfig.h"
#include "standin/SoapMessage.h"

namespace standin {

// A request the server will not carry out; it answers with a fault.
struct Refusal : std::runtime_error {
    Refusal(bool sender, const std::string& why) : std::runtime_error(why), sender(sender) {}
    bool sender;
};

class GameMethods {
public:
    // How long after its "auth" an account may be linked to a social id.
    static constexpr int64_t registerWindow = 600;

    GameMethods(GameStore& store, const ServerConfig& config);

    // The reply to a request body, and whether it is a fault.
    struct Answer {
        std::string body;
        bool fault = false;
        bool senderFault = false;
    };
    Answer answer(std::string_view body);
    // The address under which profile pictures are served ("http://127.0.0.1:N/pictures/").
    void setPictureBase(std::string base) { records_.setPictureBase(std::move(base)); }
    // A rewarded video paid `coins` to the player of `token` (the video networks' own report).
    bool creditVideo(const std::string& token, int coins);
    // Friends whom the player of `token` invited have joined (the social network's own report): each pays
    // the player once, and the next record tells of it.
    bool friendsJoined(const std::string& token, const std::vector<std::string>& ids);

private:
    using Handler = ReplyNode (GameMethods::*)(const SoapRequest&);
    static Handler handlerOf(const std::string& method);

    ReplyNode auth(const SoapRequest& request);
    ReplyNode registerPlayer(const SoapRequest& request);
    ReplyNode getFbStatus(const SoapRequest& request);
    ReplyNode migrate(const SoapRequest& request);
    ReplyNode getInitInfo(const SoapRequest& request);
    ReplyNode requestGame(const SoapRequest& request);
    ReplyNode sendEarlyGameResult(const SoapRequest& request);
    ReplyNode sendEarlyGameResultOffline(const SoapRequest& request);
    ReplyNode getLevel(const SoapRequest& request);
    ReplyNode getLevelRestriction(const SoapRequest& request);
    ReplyNode getLifeRegenerationRemain(const SoapRequest& request);
    ReplyNode registerDevice(const SoapRequest& request);
    ReplyNode usePowerup(const SoapRequest& request);
    ReplyNode buyItem(const SoapRequest& request);
    ReplyNode sendBonusResult(const SoapRequest& request);

    PlayerRow player(const SoapRequest& request);
    int64_t now() const;
    struct Result {
        int64_t level;
        bool won;
        int64_t score, stars;
        std::string replay;
    };
    // Keeps a result; `played` is a result of a level played now, which must be open.
    bool applyResult(PlayerRow& player, const Result& result, bool played);
    void reachLock(PlayerRow& player);

    GameStore& store_;
    const ServerConfig& config_;
    RecordReplies records_;
    std::mutex mutex_;
};

}  // namespace standin
