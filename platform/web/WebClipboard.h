// The clipboard of a page: copying goes through the browser's clipboard, and pasted text comes with the paste
// event that Ctrl+V brings, since a page may not read the clipboard on its own.
#pragma once

#include "platform/Clipboard.h"

namespace platform {

class WebClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    // Answers with the text of the next paste.
    void getText(std::function<void(std::string)> done) override;
};

}  // namespace platform
