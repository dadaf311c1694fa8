// The game-server methods the game sends, each with its name on the wire.
#pragma once

namespace connection {

enum class Method {
    Auth,
    Register,
    GetFbStatus,
    Migrate,
    GetInitInfo,
    RequestGame,
    SendEarlyGameResult,
    SendEarlyGameResultOffline,
    GetLevel,
    GetLevelRestriction,
    GetLifeRegenerationRemain,
    RegisterDevice,
    UsePowerup,
    BuyItem,
    SendBonusResult,
};
constexpr int methodCount = 15;

struct MethodRow {
    Method method;
    const char* name;  // the method element's name
};

// The row of a method.
const MethodRow& methodRow(Method method);

}  // namespace connection
