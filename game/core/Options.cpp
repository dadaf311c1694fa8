/*
 * Passes option texts straight to the platform store and keeps no copy, so a read sees what the
 * store holds now. Callers build a key with appKey or userKey and hand it to get, set or integer,
 * which use it as it stands.
 */
#include "game/core/Options.h"

#include <charconv>

namespace core {

Options::Options(platform::Store& store, std::string appId) : store_(store), appId_(std::move(appId)) {}

std::optional<std::string> Options::get(std::string_view key, std::optional<std::string_view> fallback) {
    if (auto stored = store_.get(key)) return stored;
    if (!fallback) return std::nullopt;
    store_.set(key, *fallback);
    return std::string(*fallback);
}

void Options::set(std::string_view key, std::optional<std::string_view> value) {
    if (value) {
        store_.set(key, *value);
    } else {
        store_.remove(key);
    }
}

std::string Options::appKey(std::string_view suffix) const {
    return appId_ + std::string(suffix);
}

std::string Options::userKey(std::string_view socialId, std::string_view suffix) const {
    // The parts are joined without a separator, so for a guest ("") this gives the same key as
    // appKey with that suffix.
    return appId_ + std::string(socialId) + std::string(suffix);
}

int Options::integer(std::string_view key, int fallback, int most) {
    const std::optional<std::string> text = store_.get(key);
    if (!text) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "12px" stops early and gives the fallback, as does a
    // number too big for int. With `most` 209, "209" is returned and "210" is not.
    if (error != std::errc() || end != text->data() + text->size() || value < 0 || value > most) return fallback;
    return value;
}

void Options::clear(std::string_view socialId) {
    store_.remove(appKey("_fb_id"));
    constexpr std::string_view playerSuffixes[] = {"_server_id", "_token",  "_lifes", "_coins",    "_level",
                                                   "_avatar",    "_levels", "_img",   "_badVideo", "_badVideo2"};
    for (std::string_view suffix : playerSuffixes) store_.remove(userKey(socialId, suffix));
}

}  // namespace core
