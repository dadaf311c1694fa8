// The friend picker: what it lists, pages, filters and sends; and its host on a phone without a social login,
// which logs in first and opens the picker once the player's record has come.
#include <filesystem>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "Harness.h"
#include "ServerFixture.h"
#include "connection/FriendList.h"
#include "standin/SamplePeople.h"

using connection::FriendList;

TEST(Picker, ListsPagesFiltersAndSends) {
    std::vector<std::string> ids, names;
    for (int i = 0; i < 130; ++i) {
        ids.push_back("id" + std::to_string(i));
        names.push_back(i == 3 ? "" : i % 10 == 7 ? "Joanna " + std::to_string(i) : "Friend " + std::to_string(i));
    }
    names[8] = "ANNIE";
    FriendList list;
    list.setFriends(ids, names, {});
    list.list();
    EXPECT_EQ(list.lines().size(), 100u);  // the nameless one is left out, and no more than 100 show
    EXPECT_EQ(list.pages(), 16);
    const auto all = list.chosen();
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(all[3], "id4");
    list.nextPage();
    list.nextPage();
    EXPECT_EQ(list.page, 2);
    for (int i = 0; i < 20; ++i) list.nextPage();
    EXPECT_EQ(list.page, 16);

    // A search in any case lists from page 0, every line ticked as the select-all box is.
    list.setFilter("aNn");
    ASSERT_EQ(list.lines().size(), 14u);
    EXPECT_EQ(list.lines()[0].name, "Joanna 7");
    EXPECT_EQ(list.lines()[1].name, "ANNIE");
    EXPECT_EQ(list.page, 0);
    // Untick all, tick three: those three, in list order.
    list.toggleAll();
    EXPECT_TRUE(list.chosen().empty());
    for (size_t line : {5u, 1u, 3u}) list.toggle(line);
    EXPECT_EQ(list.chosen(), (std::vector<std::string>{"id8", "id27", "id47"}));
    list.setFilter("");
    EXPECT_TRUE(list.chosen().empty());  // unticked with the box

    EXPECT_EQ(FriendList::shown("A name of exactly 21!"), "A name of exactly 21!");
    EXPECT_EQ(FriendList::shown("A name of twenty-two.."), "A name of twenty-two..");
    EXPECT_EQ(FriendList::shown("A name of twenty-two!!"), "A name of twenty-two..");
    EXPECT_EQ(FriendList::shown("Сергей Александрович Пушкин"), "Сергей Александрович..");
}

TEST(Picker, OnAPhoneWithoutLoginTheInviteWaitsForTheRecord) {
    if (!std::filesystem::exists(std::string(ASSETS_DIR) + "/invite.xml")) GTEST_SKIP() << "the assets are not baked";
    harness::ServerFixture server;
    auto social = std::make_shared<harness::TestSocial>(standin::samplePlayer().id);
    harness::DeviceSetup setup;
    setup.assetFolder = ASSETS_DIR;
    setup.services = [social] {
        platform::PhoneServices services;
        services.social = social;
        return services;
    };
    harness::Device phone(server.folder("phone"), server.address(), setup);
    engine::Engine engine(phone.platform);
    engine.start();
    core::TextSprites sprites([&](std::string_view name) { return engine.assets().font(name); }, phone.language);
    core::ViewScale view;
    auto root = std::make_shared<engine::Container>();
    phone.boot();
    phone.online->attachDisplay(connection::Display{engine, sprites, view, *root});
    ASSERT_TRUE(phone.settle());
    auto run = [&] {
        for (int i = 0; i < 40; ++i) {
            phone.platform.advance(0.05);
            phone.passTime(0.05);
            phone.settle(0.1);
        }
    };

    phone.online->loadInvite();
    EXPECT_FALSE(phone.online->invite->open());
    EXPECT_EQ(phone.online->facade()->onConnectAction, "loadInvite");
    run();
    EXPECT_EQ(phone.player.fb_id, standin::samplePlayer().id);
    ASSERT_TRUE(phone.online->invite->picker());
    const auto& picker = *phone.online->invite->picker();
    EXPECT_EQ(picker.list().lines().size(), phone.player.toInvite.size());
    EXPECT_EQ(phone.online->facade()->onConnectAction, "");
    // Send hands the ticked friends to the game-request dialog, after the picker has closed.
    phone.online->invite->picker()->onSend();
    EXPECT_FALSE(phone.online->invite->open());
    ASSERT_EQ(social->requests.size(), 1u);
    EXPECT_EQ(social->requests[0].size(), phone.player.toInvite.size());
    // A later record opens nothing.
    phone.online->login.soap_getInitInfo();
    run();
    EXPECT_FALSE(phone.online->invite->open());
    phone.online.reset();
}
