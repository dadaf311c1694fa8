// The platform of a web page: the canvas, the browser's fetch, local storage, Web Audio, the clipboard's paste
// and the host page, with frames on the browser's animation frames at the rate the game sets.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace platform {

// The device facts of the page that runs the program: its address and query, languages, screen and renderer.
DeviceFacts webDeviceFacts();
// The page's settings file (TOML), empty when it has none.
std::string webSettingsText();
// Null, with `error` saying why, when the page's canvas gives no WebGL.
std::unique_ptr<Platform> createWebPlatform(const PlatformConfig& config, std::string& error);

}  // namespace platform
