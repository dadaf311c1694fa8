// The client against servers that answer in their own way, or badly: other prefixes, wrappers, order and
// blanks are read alike; replies that are truncated, not XML, faults or empty change nothing they should not;
// late and crossing replies each reach their own call.
#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "Harness.h"
#include "ScriptedServer.h"

using harness::Device;
using harness::ScriptedReply;
using harness::ScriptedServer;

namespace {

constexpr const char* token = "4b1e-token";

// A record written out of order, with blanks, CDATA, prefixes and lists of unequal length.
const std::string record = harness::envelope(R"(
  <x:initinfo xmlns:x="urn:x">
    <x:coins> 77 </x:coins>
    <life>3</life>
    <maxLevel>120</maxLevel>
    <level>250</level>
    <id>2000001</id>
    <life_regeneration_remain>600</life_regeneration_remain>
    <scores>100,,300</scores>
    <stars>1,,3</stars>
    <friends_progress><fb_id>f1,f2,f3</fb_id><fullname><![CDATA[Ann & Bo,Cy]]></fullname><level>4</level></friends_progress>
    <friends_without_game><id>g1</id><fullname>Gus</fullname><avatar>a,b,c</avatar></friends_without_game>
    <shopNames>swap1,destroy1</shopNames><shopItem_id>12,13</shopItem_id><shopAmounts>2</shopAmounts>
    <user_bonus><status>1</status><item_name>swap1</item_name><item_id>12</item_id></user_bonus>
    <level_restriction><restriction><item><item><key>type</key><value>lock</value></item><item><key>level</key><value>5</value></item></item></restriction></level_restriction>
  </x:initinfo>)");

ScriptedServer::Script loginWith(std::string recordReply, int recordStatus = 200) {
    return [recordReply, recordStatus](const standin::SoapRequest& request) -> ScriptedReply {
        if (request.method == "auth") return {200, harness::authReply(token)};
        if (request.method == "getInitInfo") return {recordStatus, recordReply};
        return {200, harness::envelope("<ok/>")};
    };
}

}  // namespace

TEST(Replies, AnyPrefixWrapperOrderAndBlanksReadAlike) {
    TempFolder folder;
    ScriptedServer server(loginWith(record));
    Device phone(folder / "replies-any", server.address());
    phone.boot();
    ASSERT_TRUE(phone.settle());
    ASSERT_TRUE(phone.settle());
    const core::Player& player = phone.player;
    EXPECT_EQ(player.coins(), 77);
    EXPECT_EQ(player.lifes(), 3);
    EXPECT_EQ(player.levelMax, 120);
    EXPECT_EQ(player.levelLast(), 121);  // held at the last level offered + 1
    EXPECT_EQ(player.lockedLevel, 5);
    EXPECT_FALSE(phone.mode.enableKeys);  // 2000001 is above the developer threshold
    ASSERT_EQ(player.friends.size(), 3u);
    EXPECT_EQ(player.friends[0].name, "Ann & Bo");
    EXPECT_EQ(player.friends[1].name, "Cy");
    EXPECT_EQ(player.friends[2].name, "");
    EXPECT_EQ(player.friends[0].level, 4);
    EXPECT_EQ(player.friends[2].level, 0);
    ASSERT_EQ(player.toInvite.size(), 1u);
    EXPECT_EQ(player.toInvite[0].avatar, "a");
    EXPECT_EQ(player.progress.find(1)->score, 100);
    EXPECT_FALSE(player.progress.find(2)->played);
    EXPECT_EQ(player.progress.find(3)->stars, 3);
    EXPECT_EQ(phone.shop.find("swap1")->itemId, "12");
    EXPECT_EQ(phone.player.boosters.at("swap1").n, 2);
    EXPECT_EQ(phone.player.boosters.at("destroy1").n, 0);            // no amount given
    EXPECT_FALSE(phone.shop.find("life1")->itemString.has_value());  // not on the server's list: not offered
    EXPECT_EQ(player.dailyBonusId, "12");
}

TEST(Replies, BadRecordsChangeNothing) {
    TempFolder folder;
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool offline;
        std::string error;
    };
    const std::string fault = harness::envelope(
        "<SOAP-ENV:Fault><faultcode>Server</faultcode><faultstring>database is down</faultstring></SOAP-ENV:Fault>");
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<d>";
    const Case cases[] = {
        {"truncated", 200, record.substr(0, record.size() / 2), false, "Server is down"},
        {"not XML", 200, "Fatal error: out of memory", false, "Server is down"},
        {"empty", 200, "", false, "Server is down"},
        {"nested too deep", 200, deep, false, "Server is down"},
        {"error page", 502, "<html><body>Bad gateway</body>", true, "No connection"},
        {"fault", 500, fault, false, "database is down"},
        {"no record", 200, harness::envelope("<other/>"), false, ""},
    };
    for (const Case& c : cases) {
        ScriptedServer server(loginWith(c.body, c.status));
        Device phone(folder / c.what, server.address());
        phone.boot();
        phone.player.setCoins(11);
        const int lifes = phone.player.lifes();
        phone.online->results.offlineGames = {"1|500|1|abc"};
        ASSERT_TRUE(phone.settle()) << c.what;
        ASSERT_TRUE(phone.settle()) << c.what;
        EXPECT_EQ(phone.player.coins(), 11) << c.what;
        EXPECT_EQ(phone.player.lifes(), lifes) << c.what;
        EXPECT_EQ(phone.player.levelLast(), 2) << c.what;
        EXPECT_EQ(phone.online->results.offlineGames.size(), 1u) << c.what;
        EXPECT_EQ(phone.host.isOffline, c.offline) << c.what;
        EXPECT_EQ(phone.online->client.error_text, c.error) << c.what;
        EXPECT_FALSE(phone.host.placeLoaded) << c.what;
    }
}

// A page waits at "Connect to server" for its record; a login reply it cannot read brings none, so the page
// plays offline from local data at once, or as soon as its assets have loaded.
TEST(Replies, APageWaitingForItsRecordPlaysOfflineAfterAReplyItCannotRead) {
    TempFolder folder;
    for (const std::string body : {"", "Fatal error: out of memory", "<html><body"}) {
        for (const bool loaded : {true, false}) {
            ScriptedServer server([body](const standin::SoapRequest&) -> ScriptedReply { return {200, body}; });
            harness::DeviceSetup web;
            web.kind = "web";
            Device page(folder / ("page" + std::to_string(body.size()) + (loaded ? "l" : "")), server.address(), web);
            page.host.loaded = loaded;
            page.boot();
            ASSERT_TRUE(page.settle());
            EXPECT_EQ(page.online->client.error_text, "Server is down") << body;
            EXPECT_TRUE(page.host.isOffline) << body;
            EXPECT_EQ(page.host.localStarts, loaded ? 1 : 0) << body;
        }
    }
}

TEST(Replies, LateAndCrossingRepliesReachTheirOwnCalls) {
    TempFolder folder;
    // The first leaderboard comes late; each level keeps its own rows.
    auto rows = [](const std::string& level, const std::string& id, int delay) {
        return ScriptedReply{
            200,
            harness::envelope(
                "<level><level>" + level + "</level><level_info><item><item><key>fb_id</key><value>" + id +
                "</value></item><item><key>score</key><value>50</value></item></item></level_info></level>"),
            delay};
    };
    ScriptedServer server([&](const standin::SoapRequest& request) -> ScriptedReply {
        if (request.method == "auth") return {200, harness::authReply(token, "9")};
        if (request.method == "getLevel")
            return request.param("level") == "5" ? rows("5", "five", 400) : rows("6", "six", 0);
        if (request.method == "sendEarlyGameResult") {
            const bool first = request.param("level") == "7";
            return {200,
                    harness::envelope(
                        "<earlygameresult><status>1</status><life>4</life><level>9</level></earlygameresult>"),
                    first ? 400 : 0};
        }
        return {200, harness::envelope("<requestgame><status>1</status><life>4</life></requestgame>")};
    });
    Device phone(folder / "replies-late", server.address());
    phone.boot();
    ASSERT_TRUE(phone.settle());
    ASSERT_EQ(phone.player.serverToken, token);  // a link status the game does not know: no record asked for
    phone.online->calls.soap_getLevel(5);
    phone.online->calls.soap_getLevel(6);
    ASSERT_TRUE(phone.settle());
    EXPECT_EQ(phone.host.ratingsFor, (std::vector<int>{6, 5}));
    ASSERT_TRUE(phone.ratings.find(5) && phone.ratings.find(6));
    EXPECT_EQ(phone.ratings.find(5)->front().id, "five");
    EXPECT_EQ(phone.ratings.find(6)->front().id, "six");

    // Two results whose replies cross: each takes its own entry out of the queue, and the later queued one stays
    // until it is answered.
    phone.player.setLevelLast(7);
    auto result = [&](int level, int score) {
        core::LevelResult r;
        r.level = level;
        r.win = true;
        r.score = score;
        r.stars = 1;
        r.history = "1|2";
        phone.online->results.finishLevel(r);
    };
    result(7, 700);
    result(8, 800);
    ASSERT_EQ(phone.online->results.offlineGames.size(), 2u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < deadline) phone.platform.deliver();
    ASSERT_EQ(phone.online->results.offlineGames.size(), 1u);
    EXPECT_TRUE(phone.online->results.offlineGames[0].starts_with("7|700|"));
    ASSERT_TRUE(phone.settle());
    EXPECT_TRUE(phone.online->results.offlineGames.empty());
    EXPECT_EQ(phone.player.levelLast(), 9);
}

TEST(Replies, LoginRetriesThreeTimesThenPlaysOffline) {
    TempFolder folder;
    int auths = 0;
    ScriptedServer server([&](const standin::SoapRequest& request) -> ScriptedReply {
        if (request.method != "auth") return {200, harness::envelope("<ok/>")};
        ++auths;
        // Linked to another social player: the game drops the token and asks again without one.
        return {200, harness::authReply("t" + std::to_string(auths), "1", "7", "someone-else")};
    });
    harness::DeviceSetup web;
    web.kind = "web";
    Device page(folder / "replies-retry", server.address(), web);
    page.boot();  // no page is around the game: it logs in as the guest by itself
    ASSERT_TRUE(page.settle());
    EXPECT_EQ(auths, 3);
    EXPECT_EQ(page.player.serverToken, "");
    EXPECT_TRUE(page.host.isOffline);
    EXPECT_EQ(page.host.localStarts, 1);  // a page that waits at "Connect to server" starts from local data
    const auto requests = server.requests();
    EXPECT_EQ(requests[1].param("token"), "");
    // A later login always sends "auth", but retries no more.
    page.online->login.soap_auth();
    ASSERT_TRUE(page.settle());
    EXPECT_EQ(auths, 4);
    EXPECT_EQ(page.online->login.authN(), 4);
}

TEST(Replies, ValuesArriveAsTheyWereGiven) {
    TempFolder folder;
    ScriptedServer server([](const standin::SoapRequest&) -> ScriptedReply {
        return {200, harness::authReply(token, "9")};
    });
    Device phone(folder / "replies-values", server.address());
    phone.parameters["referrer"] = "x<y>&\"z\"";
    phone.boot();
    ASSERT_TRUE(phone.settle());
    phone.player.accessToken = "access";
    phone.online->client.fields.id = "7";
    phone.online->login.soap_register();
    phone.online->calls.soap_registerDevice("<token&>");
    ASSERT_TRUE(phone.settle());
    // The two later calls overlap: the server may hear them in either order.
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(server.requests()[0].method, "auth");
    EXPECT_EQ(server.first("register").param("referrer"), "x<y>&\"z\"");
    EXPECT_EQ(server.first("registerDevice").param("device_token"), "<token&>");
    EXPECT_EQ(server.first("auth").param("market_type"), "google_play");
    EXPECT_EQ(server.first("auth").param("version"), "1");
}

TEST(Replies, AFailedPurchaseFreesTheShopWithoutGoingOffline) {
    TempFolder folder;
    ScriptedServer server([](const standin::SoapRequest& request) -> ScriptedReply {
        if (request.method == "auth") return {200, harness::authReply(token, "9")};
        return {503, ""};
    });
    Device phone(folder / "replies-buy", server.address());
    phone.boot();
    ASSERT_TRUE(phone.settle());
    phone.host.startScreen = true;
    phone.online->calls.waitExtraFive = true;
    phone.online->calls.soap_buyItem("11");
    EXPECT_FALSE(phone.host.shopTouchable);
    ASSERT_TRUE(phone.settle());
    EXPECT_TRUE(phone.host.shopTouchable);
    EXPECT_FALSE(phone.host.startScreen);
    EXPECT_FALSE(phone.host.isOffline);
    EXPECT_FALSE(phone.online->calls.waitExtraFive);
    EXPECT_EQ(server.requests().size(), 2u);  // nothing is sent for the extra
}

TEST(Replies, AnUnexpectedRegisterReply) {
    TempFolder folder;
    ScriptedServer server([](const standin::SoapRequest& request) -> ScriptedReply {
        if (request.method == "auth") return {200, harness::authReply(token)};
        return {200, harness::envelope("<register><scalar>Account blocked</scalar></register>")};
    });
    struct Case {
        const char* kind;
        bool loaded;
        bool offline;
        int localStarts, gameStarts;
    };
    // A page's guest login already ends offline here: the record it asks for first cannot be read either, and
    // a page that waits for its record plays from local data then. The unexpected reply starts nothing more.
    for (const Case& c :
         {Case{"android", true, true, 1, 1}, Case{"web", false, true, 0, 0}, Case{"web", true, true, 1, 1}}) {
        harness::DeviceSetup setup;
        setup.kind = c.kind;
        auto social = std::make_shared<harness::TestSocial>("870000000001");
        setup.services = [social] {
            platform::PhoneServices services;
            services.social = social;
            return services;
        };
        Device device(folder / (std::string(c.kind) + std::to_string(c.loaded)), server.address(), setup);
        device.host.loaded = c.loaded;
        device.boot();
        ASSERT_TRUE(device.settle());
        device.player.accessToken = "access";
        device.online->login.soap_auth();
        ASSERT_TRUE(device.settle());
        ASSERT_TRUE(device.settle());
        EXPECT_EQ(device.host.isOffline, c.offline) << c.kind << c.loaded;
        EXPECT_EQ(device.host.localStarts, c.localStarts) << c.kind << c.loaded;
        EXPECT_EQ(device.host.gameStarts, c.gameStarts) << c.kind << c.loaded;
    }
}
