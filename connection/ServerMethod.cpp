#include "connection/ServerMethod.h"

namespace connection {

namespace {

constexpr MethodRow rows[methodCount] = {
    {Method::Auth, "auth", 1},
    {Method::Register, "register", 4},
    {Method::GetFbStatus, "getFbStatus", 5},
    {Method::Migrate, "migrate", 6},
    {Method::GetInitInfo, "getInitInfo", 2},
    {Method::RequestGame, "requestGame", 20},
    {Method::SendEarlyGameResult, "sendEarlyGameResult", 26},
    {Method::SendEarlyGameResultOffline, "sendEarlyGameResultOffline", 27},
    {Method::GetLevel, "getLevel", 19},
    {Method::GetLevelRestriction, "getLevelRestriction", 32},
    {Method::GetLifeRegenerationRemain, "getLifeRegenerationRemain", 31},
    {Method::RegisterDevice, "registerDevice", 36},
    {Method::UsePowerup, "usePowerup", 29},
    {Method::BuyItem, "buyItem", 28},
    {Method::SendBonusResult, "sendBonusResult", 17},
};

}  // namespace

const MethodRow& methodRow(Method method) {
    return rows[static_cast<int>(method)];
}

std::string eventName(int event) {
    return "loaded" + std::to_string(event);
}

}  // namespace connection
