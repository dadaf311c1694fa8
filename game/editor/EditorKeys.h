// The editor's keyboard: brushes by digit and page keys, slow motion, save and play, full screen, the
// move-history copy, the portal and plus-mark keys and the arrow keys over whatever lies under the pointer.
#pragma once

#include "platform/Input.h"

namespace editor {

class EditorScene;

class EditorKeys {
public:
    static constexpr int S = 'S', E = 'E', F = 'F', B = 'B';
    static constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
    static constexpr int OpenBracket = 219, CloseBracket = 221;

    explicit EditorKeys(EditorScene& scene) : scene_(scene) {}

    void keyDown(const platform::KeyEvent& key);
    void keyUp(const platform::KeyEvent& key);

private:
    void digit(int digit, bool shift);
    void arrow(bool up);
    void portal(bool exit, bool remove);
    void plusMark();

    EditorScene& scene_;
};

}  // namespace editor
