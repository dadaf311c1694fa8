/*
 * Finds a method's wire name by using the enum value as an index into a constant table.
 */
#include "connection/ServerMethod.h"

namespace connection {

namespace {

// Rows must stand in the enum's order: BuyItem has value 13 and so must be the row at index 13. A
// new method needs its enumerator, its row at the same position and a higher methodCount.
constexpr MethodRow rows[methodCount] = {
    {Method::Auth, "auth"},
    {Method::Register, "register"},
    {Method::GetFbStatus, "getFbStatus"},
    {Method::Migrate, "migrate"},
    {Method::GetInitInfo, "getInitInfo"},
    {Method::RequestGame, "requestGame"},
    {Method::SendEarlyGameResult, "sendEarlyGameResult"},
    {Method::SendEarlyGameResultOffline, "sendEarlyGameResultOffline"},
    {Method::GetLevel, "getLevel"},
    {Method::GetLevelRestriction, "getLevelRestriction"},
    {Method::GetLifeRegenerationRemain, "getLifeRegenerationRemain"},
    {Method::RegisterDevice, "registerDevice"},
    {Method::UsePowerup, "usePowerup"},
    {Method::BuyItem, "buyItem"},
    {Method::SendBonusResult, "sendBonusResult"},
};

}  // namespace

const MethodRow& methodRow(Method method) {
    return rows[static_cast<int>(method)];
}

}  // namespace connection
