// What a finished play keeps, queues and sends, and the stored and sent forms of the queue and the request.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "Harness.h"
#include "ScriptedServer.h"
#include "connection/ResultQueue.h"
#include "connection/SoapEnvelope.h"
#include "engine/xml/Xml.h"

using harness::Device;

TEST(Results, KeptQueuedAndSentPerPlay) {
    TempFolder folder;
    std::vector<std::string> sentWins;
    harness::ScriptedServer server([&](const standin::SoapRequest& request) -> harness::ScriptedReply {
        if (request.method == "auth") return {200, harness::authReply("t", "9")};
        if (request.method == "sendEarlyGameResult") sentWins.push_back(request.param("win"));
        return {503, ""};  // nothing is accepted: the queue keeps every win
    });
    Device phone(folder / "results-rules", server.address());
    phone.boot();
    ASSERT_TRUE(phone.settle());
    struct Play {
        bool win;
        int score;
        int kept;  // the score kept afterwards
        bool queued;
    };
    const Play plays[] = {
        {false, 500, 500, false},   // a first play counts even when lost, but only wins wait in the queue
        {true, 300, 300, true},     // the first win is kept even after a lost play with a higher score
        {true, 200, 300, false},    // a win that is not higher changes nothing
        {false, 9000, 300, false},  // nor does a loss
        {true, 900, 900, true},
    };
    size_t queued = 0;
    for (const Play& play : plays) {
        phone.play(5, play.win, play.score, 2);
        ASSERT_TRUE(phone.settle());
        EXPECT_EQ(phone.player.progress.find(5)->score, play.kept) << play.score;
        if (play.queued) ++queued;
        EXPECT_EQ(phone.online->results.offlineGames.size(), queued) << play.score;
    }
    EXPECT_EQ(sentWins, (std::vector<std::string>{"0", "1", "1", "0", "1"}));
    // The progress and the queue are stored at once and read back the same.
    phone.platform.store().flush();
    {
        Device again(folder / "results-rules", server.address());
        again.boot();
        ASSERT_TRUE(again.player.progress.find(5));
        EXPECT_EQ(again.player.progress.find(5)->score, 900);
        EXPECT_EQ(again.online->results.offlineGames, phone.online->results.offlineGames);
    }

    // With the preview of every level on, nothing is kept, queued, sent or given back.
    phone.player.levelLast1 = 6;
    const int lifes = phone.player.lifes();
    core::LevelResult result;
    result.level = 9;
    result.win = true;
    result.score = 1;
    phone.online->results.finishLevel(result);
    EXPECT_FALSE(phone.player.progress.find(9) && phone.player.progress.find(9)->played);
    EXPECT_EQ(phone.online->results.offlineGames.size(), queued);
    EXPECT_EQ(phone.online->client.pending(), 0);
    EXPECT_EQ(phone.player.lifes(), lifes);
}

TEST(Results, StoredQueueAndBatchForms) {
    using connection::ResultQueue;
    EXPECT_TRUE(ResultQueue::read("").empty());
    EXPECT_EQ(ResultQueue::read("||3|10|1|ab"), (std::vector<std::string>{"3|10|1|ab"}));
    EXPECT_EQ(ResultQueue::read("3|10|1|ab||4|20|2|cd").size(), 2u);
    EXPECT_EQ(ResultQueue::text({"3|10|1|ab", "4|20|2|cd"}), "3|10|1|ab||4|20|2|cd");
    EXPECT_FALSE(ResultQueue::parse("3|10|1"));
    EXPECT_FALSE(ResultQueue::parse("x|10|1|ab"));
    const auto batch = nlohmann::json::parse(ResultQueue::batch({*ResultQueue::parse("3|10|1|ab")}));
    EXPECT_EQ(batch, nlohmann::json::parse(R"([{"score":"10","win":1,"level":"3","stars":"1","replay":"ab"}])"));
}

TEST(Results, RequestEnvelope) {
    const std::string body = connection::soapEnvelope(
        "auth", {{{"token", "a<b&c"}}, {{"level", "7"}}, {{"version", "1"}}}, "urn:tobrello:game");
    const xml::Document document = xml::parse(body);
    ASSERT_TRUE(document.ok()) << document.error;
    EXPECT_EQ(document.root->name, "soap12:Envelope");
    EXPECT_EQ(document.root->attributes.size(), 3u);
    EXPECT_EQ(document.root->attributes[0].first, "xmlns:xsi");
    EXPECT_EQ(document.root->attributes[2].second, "http://www.w3.org/2003/05/soap-envelope");
    ASSERT_EQ(document.root->children.size(), 1u);
    const xml::Element& method = document.root->children[0].children.at(0);
    EXPECT_EQ(method.name, "auth");
    EXPECT_EQ(method.attribute("xmlns"), "urn:tobrello:game");
    ASSERT_EQ(method.children.size(), 3u);
    EXPECT_EQ(method.children[0].text, "a<b&c");
    EXPECT_EQ(method.children[0].attribute("type"), "xsd:string");
    EXPECT_EQ(method.children[1].attribute("type"), "xsd:integer");
    EXPECT_EQ(method.children[2].attribute("type"), "xsd:string");
}
