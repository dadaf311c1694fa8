// The local server by its own protocol: tokens kept hashed and checked on every call, parameters that cannot
// change the SQL, purchases that take coins and give the item in one step or not at all, lives that come back
// every 30 minutes, one daily prize a day, the level files and pictures, loopback only.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <httplib.h>

#include "../platform/TempFolder.h"
#include "engine/xml/Xml.h"
#include "standin/LocalServer.h"
#include "standin/Pictures.h"

namespace {

class Server : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ServerConfig config;
        config.dataFolder = folder / "data";
        config.now = [this] { return clock.load(); };
        server = std::make_unique<standin::LocalServer>(config);
        ASSERT_EQ(server->start(), "");
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    // The reply element of `method`, or none when the server answered with a fault.
    std::optional<xml::Element> call(const std::string& method,
                                     const std::vector<std::pair<std::string, std::string>>& params,
                                     int* status = nullptr) {
        std::string body = "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><" + method + ">";
        for (const auto& [name, value] : params) body += "<" + name + ">" + xml::escape(value) + "</" + name + ">";
        body += "</" + method + "></e:Body></e:Envelope>";
        auto reply = client->Post("/index.php?r=soap/wsdl&ws=1", body, "application/soap+xml");
        if (!reply) return std::nullopt;
        if (status) *status = reply->status;
        const xml::Document document = xml::parse(reply->body);
        if (!document.ok() || reply->status != 200) return std::nullopt;
        return *document.root;
    }
    static std::string value(const xml::Element& root, const std::string& name) {
        const xml::Element* found = root.find(name);
        return found ? xml::trim(found->text) : "<none>";
    }
    std::string newPlayer() {
        auto auth = call("auth", {{"token", ""}});
        return auth ? value(*auth, "token") : "";
    }

    TempFolder folder;
    std::atomic<int64_t> clock = 1800000000;
    std::unique_ptr<standin::LocalServer> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(Server, TokensAreRandomHashedAndChecked) {
    const std::string first = newPlayer(), second = newPlayer();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_NE(first, second);
    // The database keeps no token as it was handed out.
    server->stop();
    std::ifstream file(folder / "data/game.sqlite", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str().find(first), std::string::npos);
    ASSERT_EQ(server->start(), "");
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    // Every method but auth and register needs a known token; a token that tries to be SQL is just unknown.
    for (const std::string& token : {std::string(""), std::string("' OR 1=1 --"), first + "x"}) {
        int status = 0;
        EXPECT_FALSE(call("getInitInfo", {{"token", token}}, &status)) << token;
        EXPECT_EQ(status, 400) << token;
    }
    const auto record = call("getInitInfo", {{"token", first}});
    ASSERT_TRUE(record);
    EXPECT_EQ(value(*record, "life"), "5");
    EXPECT_EQ(value(*record, "coins"), "30");
    EXPECT_EQ(value(*record, "level"), "1");
    EXPECT_EQ(value(*record, "maxLevel"), "173");
    EXPECT_GT(std::stoi(value(*record, "id")), 1000);
    // An unknown token gets no token back, so that the game asks with none.
    const auto unknown = call("auth", {{"token", "feed"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(value(*unknown, "token"), "");
}

TEST_F(Server, PurchasesAreWholeOrNothing) {
    const std::string token = newPlayer();
    struct Buy {
        std::string item;
        std::string status, amount;
        int coins;
    };
    const Buy buys[] = {
        {"5moves", "0", "0", 30},                                            // not a shop id
        {"11", "1", "1", 20},                                                // five moves for 10
        {"11", "1", "2", 10},     {"11", "1", "3", 0}, {"11", "0", "0", 0},  // no coins left: nothing changes
        {"2", "0", "0", 0},
    };
    for (const Buy& buy : buys) {
        const auto reply = call("buyItem", {{"item_id", buy.item}, {"token", token}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(value(*reply, "status"), buy.status) << buy.item;
        EXPECT_EQ(value(*reply, "user_item_amount"), buy.amount) << buy.item;
        EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "coins"), std::to_string(buy.coins)) << buy.item;
    }
    // A used extra is taken off, once; what is not held cannot be used.
    EXPECT_EQ(value(*call("usePowerup", {{"item_id", "16"}, {"token", token}}), "status"), "1");
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "shopAmounts"), "5,0,0,2,0");
    const auto unheld = call("usePowerup", {{"item_id", "18"}, {"token", token}});
    EXPECT_EQ(value(*unheld, "status"), "0");
    EXPECT_EQ(value(*unheld, "error"), "nothing of that is held");
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "shopAmounts"), "5,0,0,2,0");
}

TEST_F(Server, LivesComeBackEveryHalfHourAndWinsGiveThemBack) {
    const std::string token = newPlayer();
    for (int i = 0; i < 3; ++i) call("requestGame", {{"level", "1"}, {"token", token}});
    auto lives = call("getLifeRegenerationRemain", {{"token", token}});
    EXPECT_EQ(value(*lives, "life"), "2");
    EXPECT_EQ(value(*lives, "life_regeneration_remain"), "1800");
    clock += 1799;
    EXPECT_EQ(value(*call("getLifeRegenerationRemain", {{"token", token}}), "life"), "2");
    clock += 1;
    lives = call("getLifeRegenerationRemain", {{"token", token}});
    EXPECT_EQ(value(*lives, "life"), "3");
    EXPECT_EQ(value(*lives, "life_regeneration_remain"), "1800");
    // A won level gives its life back and opens the next; a level not yet open is refused.
    const auto won =
        call("sendEarlyGameResult",
             {{"level", "1"}, {"win", "1"}, {"score", "900"}, {"stars", "2"}, {"replay", "x"}, {"token", token}});
    EXPECT_EQ(value(*won, "status"), "1");
    EXPECT_EQ(value(*won, "life"), "4");
    EXPECT_EQ(value(*won, "level"), "2");
    const auto early =
        call("sendEarlyGameResult",
             {{"level", "7"}, {"win", "1"}, {"score", "1"}, {"stars", "1"}, {"replay", ""}, {"token", token}});
    EXPECT_EQ(value(*early, "status"), "0");
    clock += 3 * 1800;
    EXPECT_EQ(value(*call("getLifeRegenerationRemain", {{"token", token}}), "life"), "5");
    for (int i = 0; i < 5; ++i) call("requestGame", {{"level", "1"}, {"token", token}});
    const auto none = call("requestGame", {{"level", "1"}, {"token", token}});
    EXPECT_EQ(value(*none, "status"), "0");
    EXPECT_EQ(value(*none, "life"), "0");
}

TEST_F(Server, OneDailyPrizeADay) {
    const std::string token = newPlayer();
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "status"), "1");
    EXPECT_EQ(value(*call("sendBonusResult", {{"token", token}}), "status"), "1");
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "status"), "0");
    EXPECT_EQ(value(*call("sendBonusResult", {{"token", token}}), "status"), "0");
    clock += 86400;
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "status"), "1");
}

TEST_F(Server, LevelFilesTimeAndPictures) {
    EXPECT_NE(client->Get("/levels/levels.xml")->body.find("<levels/>"), std::string::npos);
    const std::string document = "<levels><level5>1,2,3</level5></levels>";
    const auto upload = client->Post("/levels/levels.php", httplib::Params{{"levels", document}});
    EXPECT_EQ(upload->body, std::to_string(document.size()));
    EXPECT_EQ(client->Get("/levels/levels.xml")->body, document);
    EXPECT_EQ(client->Post("/levels/levels.php", httplib::Params{{"levels", "<levels><broken>"}})->status, 400);
    EXPECT_EQ(client->Get("/levels/levels.xml")->body, document);
    EXPECT_EQ(client->Post("/levels/reports.php", httplib::Params{{"bugs", "date|id|moves"}})->body, "ok");
    EXPECT_EQ(client->Get("/time.php")->body, "time=1800000000");
    const auto picture = client->Get("/pictures/870000000011.png");
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    EXPECT_EQ(client->Get("/pictures/..%2Fgame.sqlite.png")->status, 404);
    EXPECT_TRUE(server->address().starts_with("http://127.0.0.1:"));
}

TEST(ProfilePicture, ASizeOutsideItsRangeIsRefusedByName) {
    EXPECT_EQ(standin::profilePicture("a", 1).substr(1, 3), "PNG");
    for (const int size : {0, -3, standin::mostPictureSize + 1}) {
        try {
            standin::profilePicture("a", size);
            ADD_FAILURE() << size << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("not " + std::to_string(size)), std::string::npos) << e.what();
        }
    }
}

TEST_F(Server, RankingsHoldWinsOnly) {
    const std::string token = newPlayer();
    auto play = [&](const char* win, const char* score) {
        return call(
            "sendEarlyGameResult",
            {{"level", "1"}, {"win", win}, {"score", score}, {"stars", "0"}, {"replay", "x"}, {"token", token}});
    };
    auto ownScores = [&](const std::optional<xml::Element>& reply, const char* list) {
        std::vector<std::string> scores;
        const xml::Element* rows = reply ? reply->find(list) : nullptr;
        for (const xml::Element* item : rows ? rows->childrenNamed("item") : std::vector<const xml::Element*>{})
            for (const xml::Element* pair : item->childrenNamed("item"))
                if (value(*pair, "key") == "score") scores.push_back(value(*pair, "value"));
        return scores;
    };
    using Scores = std::vector<std::string>;
    // A first loss is kept as the level's progress, but ranks nowhere: not in the result's reply, not later.
    EXPECT_EQ(ownScores(play("0", "1640"), "rating"), Scores{});
    EXPECT_EQ(ownScores(call("getLevel", {{"level", "1"}, {"token", token}}), "level_info"), Scores{});
    EXPECT_EQ(value(*call("getInitInfo", {{"token", token}}), "scores"), "1640");
    // The first win ranks, though it scored less; a later loss with more changes nothing.
    EXPECT_EQ(ownScores(play("1", "900"), "rating"), Scores{"900"});
    EXPECT_EQ(ownScores(play("0", "5000"), "rating"), Scores{"900"});
    EXPECT_EQ(ownScores(call("getLevel", {{"level", "1"}, {"token", token}}), "level_info"), Scores{"900"});
}
