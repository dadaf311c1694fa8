// The address of a social id's profile picture: the picture address of the settings with "{id}" replaced by
// the percent-encoded id; "" when the setting is empty or the id is.
#pragma once

#include <string>

#include "game/core/Settings.h"
#include "platform/Http.h"

namespace connection {

inline std::string pictureAddress(const core::Settings& settings, const std::string& id) {
    std::string address = settings.text("picture_address");
    const size_t at = address.find("{id}");
    if (address.empty() || id.empty() || at == std::string::npos) return "";
    address.replace(at, 4, platform::urlEncode(id));
    return address;
}

}  // namespace connection
