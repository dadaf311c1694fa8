// The game-server methods the game sends, each with its name on the wire and the number of the event that
// announces its reply ("loaded1", "loaded2", ...); event 0 announces a failure.
#pragma once

#include <string>
#include <string_view>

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
    int event;         // N of "loadedN"
};

// The row of a method.
const MethodRow& methodRow(Method method);
// "loadedN" for an event number.
std::string eventName(int event);
constexpr int failureEvent = 0;

}  // namespace connection
