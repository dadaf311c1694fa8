// The desktop platform: an SDL window with a GL ES 2 context, SDL_mixer sound, and the native files, store and HTTP.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace platform {

// Null, with `error` saying why in one line, when there is no display or no GL.
std::unique_ptr<Platform> createSdlPlatform(const PlatformConfig& config, std::string& error);

}  // namespace platform
