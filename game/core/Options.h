// The stored options: texts under text keys, per installation or per player, kept by the platform's store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.h"

namespace core {

class Options {
public:
    // `appId` begins every per-installation and per-player key.
    Options(platform::Store& store, std::string appId);

    // The stored text; when none is stored and a default is given, the default is stored first.
    std::optional<std::string> get(std::string_view key, std::optional<std::string_view> fallback = std::nullopt);
    // Stores the text; none removes the key.
    void set(std::string_view key, std::optional<std::string_view> value);

    // appId + suffix: one entry per installation ("_fb_id", "_levelMax", "_device").
    std::string appKey(std::string_view suffix) const;
    // appId + the player's social id + suffix: one entry per player ("" is the guest).
    std::string userKey(std::string_view socialId, std::string_view suffix) const;

    // Reads an integer option; absurd values (not a number, negative, or past `most`) give `fallback`.
    int integer(std::string_view key, int fallback, int most);

    // The hidden reset: forgets the last social id and the current player's login, economy and progress,
    // keeping the switches, the level maximum, the push token, the name, the queued results and the refill time.
    void clear(std::string_view socialId);

private:
    platform::Store& store_;
    std::string appId_;
};

}  // namespace core
