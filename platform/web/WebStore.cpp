/*
 * Keeps each option as one string in the browser's storage, under the prefix joined straight to
 * the key, and warns once in the log when a write is refused.
 */
#include "platform/web/WebStore.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/web/WebCalls.h"

namespace platform {

std::optional<std::string> WebStore::get(std::string_view key) const {
    const std::string name = prefix_ + std::string(key);
    char* value = web_store_get(name.c_str());
    if (!value) return std::nullopt;
    std::string copy = value;
    // The string from web_store_get is on the C heap and belongs to this method, so it is copied
    // first and then freed.
    std::free(value);
    return copy;
}

void WebStore::set(std::string_view key, std::string_view value) {
    const std::string name = prefix_ + std::string(key), text(value);
    if (!web_store_set(name.c_str(), text.c_str())) refused();
}

void WebStore::remove(std::string_view key) {
    const std::string name = prefix_ + std::string(key);
    if (!web_store_set(name.c_str(), nullptr)) refused();
}

void WebStore::refused() {
    if (warned_) return;
    warned_ = true;
    logWarning("the browser keeps no options for this page: they last until it is closed");
}

}  // namespace platform
