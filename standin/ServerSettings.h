// The local server's config from the game's settings, read through two getters so that the server does not
// depend on the game: local_server_levels, local_server_lock_levels, local_server_lock_minutes,
// local_server_port, developer_server_id_threshold and restriction_kinds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "standin/ServerConfig.h"

namespace standin {

using TextSetting = std::function<std::string(std::string_view key)>;
using NumberSetting = std::function<int64_t(std::string_view key)>;

ServerConfig serverConfig(const TextSetting& text, const NumberSetting& number, std::string dataFolder);

}  // namespace standin
