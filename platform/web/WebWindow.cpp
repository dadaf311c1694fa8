/*
 * Turns the canvas's browser events into calls on one WindowListener. The free callbacks find the
 * window through their user data and hand the event to its methods, which subtract the canvas's
 * corner (left_, top_) from page coordinates. Mouse and fingers both end in touch, which records
 * the change in touches_ before the listener hears of it. followSize keeps the corner and the size
 * current, so it has to run before pointer positions mean anything; open calls it before
 * registering a callback.
 */
#include "platform/web/WebWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5_webgl.h>

#include "platform/Log.h"
#include "platform/web/WebCalls.h"

namespace platform {
namespace {

constexpr const char* canvas = "#canvas";
WebWindow* current = nullptr;  // the one canvas, for the hidden text field's input
// Wheel deltas in pixels, lines or pages; a notch of a mouse wheel is about 100 pixels or 3 lines.
constexpr double pixelsPerLine = 100.0 / 3, linesPerPage = 3;
// Key codes that some browsers give otherwise than the usual desktop ones.
constexpr std::pair<unsigned long, int> otherKeyCodes[] = {{61, keys::Equals}, {173, keys::Minus}};
// Keys whose default would scroll the page or leave it; everything else (Ctrl+V, F5) keeps its default.
constexpr int pageKeys[] = {keys::Backspace, keys::Tab, keys::Space, keys::Left, keys::Up, keys::Right, keys::Down};

WebWindow& of(void* data) {
    return *static_cast<WebWindow*>(data);
}

// Emscripten calls preventDefault on the event when a callback returns true, so the result of each
// handler decides whether the browser still does its own part.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    return of(data).mouse(type, *event);
}
EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* data) {
    return of(data).wheel(*event);
}
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    return of(data).touches(type, *event);
}
EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    return of(data).key(type, *event);
}
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    of(data).visibility(event->hidden);
    return EM_FALSE;
}
EM_BOOL onLost(int, const void*, void* data) {
    of(data).loseContext();
    return EM_TRUE;  // the browser may then give the context back
}
EM_BOOL onRestored(int, const void*, void* data) {
    of(data).restoreContext();
    return EM_TRUE;
}

// The first character of a key's UTF-8 name when the name is that one character ("a", "ä", "="), else 0.
char32_t keyCharacter(const char* name) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    if (!bytes[0]) return 0;
    // The lead byte gives the length of the sequence. For "ä", bytes C3 A4, it is 2: C3 & 1F
    // leaves 3, then 3 << 6 | 24 (hex) makes E4, the character's code point.
    int length = bytes[0] < 0x80 ? 1 : bytes[0] < 0xE0 ? 2 : bytes[0] < 0xF0 ? 3 : 4;
    char32_t value = length == 1 ? bytes[0] : bytes[0] & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        // The closing zero is no continuation byte either, so a sequence cut short ends here
        // before anything past the name is read.
        if ((bytes[i] & 0xC0) != 0x80) return 0;
        value = value << 6 | (bytes[i] & 0x3F);
    }
    // Longer names such as "Enter" still have bytes left after their first character and give 0.
    return bytes[length] == 0 ? value : 0;
}

}  // namespace

bool WebWindow::open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_TRUE;  // for masks
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    context_ = emscripten_webgl_create_context(canvas, &attributes);
    // Emscripten reports failure as zero or a negative number. context_ goes back to 0, which
    // hasGl and the destructor take as no context.
    if (context_ <= 0) {
        error = "this browser gives the page no WebGL";
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    current = this;
    // The stored width and height start at 0 and the measured ones are at least 1, so this first
    // call always sets the canvas's size and tells a listener that is already there.
    followSize();
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    // Moves and releases are heard on the whole window, so a drag that began on the canvas goes
    // on, and ends, outside it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, onWheel);
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, onLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, onRestored);
    return true;
}

WebWindow::~WebWindow() {
    if (current == this) current = nullptr;
    // The callbacks hold a bare pointer to this window and must be gone before it is. The call
    // removes every handler registered through Emscripten's HTML5 API, not just those from open.
    emscripten_html5_remove_all_event_listeners();
    if (context_) emscripten_webgl_destroy_context(context_);
}

void WebWindow::followSize() {
    double box[5] = {};
    web_canvas_box(box);
    // The corner is taken on every call, ahead of the early return, because the canvas can move in
    // the page without changing size.
    left_ = box[0];
    top_ = box[1];
    const int width = std::max(1, static_cast<int>(std::lround(box[2])));
    const int height = std::max(1, static_cast<int>(std::lround(box[3])));
    const float ratio = box[4] > 0 ? static_cast<float>(box[4]) : 1.0f;
    if (width == width_ && height == height_ && ratio == ratio_) return;
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    // The listener works in CSS pixels and the canvas element in device pixels: 800 by 600 at a
    // ratio of 1.5 makes a canvas of 1200 by 900, while onResize gets 800, 600 and 1.5.
    drawableWidth_ = std::max(1, static_cast<int>(std::lround(width * ratio)));
    drawableHeight_ = std::max(1, static_cast<int>(std::lround(height * ratio)));
    emscripten_set_canvas_element_size(canvas, drawableWidth_, drawableHeight_);
    // Read only when the size or the ratio has changed, so fullScreen() tells the state as of the
    // last such change.
    fullScreen_ = web_is_full_screen() != 0;
    tell("resize", [&](WindowListener& l) { l.onResize(width_, height_, ratio_); });
}

void WebWindow::setFrameRate(double fps) {
    // A rate of 0 or less becomes 1, and 5000 becomes 1000.
    fps_ = std::clamp(fps, 1.0, 1000.0);
}

void WebWindow::setFullScreen(bool on) {
    // This only asks the page. fullScreen_ stays as it is until followSize sees the new size.
    web_full_screen(on ? 1 : 0);
}

void WebWindow::setCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    web_set_cursor(cursor == Cursor::Hand ? 1 : 0);
}

void WebWindow::setTitle(const std::string& title) {
    emscripten_set_window_title(title.c_str());
}

void WebWindow::setTextInput(bool on) {
    web_text_input(on ? 1 : 0);
}

template <typename Call>
void WebWindow::tell(const char* what, Call call) {
    // With no listener the event is dropped, but the window's own state has still been updated by
    // the caller.
    if (listener_) guarded(what, [&] { call(*listener_); });
}

bool WebWindow::mouse(int type, const EmscriptenMouseEvent& event) {
    // Browsers hold sound back until the user acts on the page, so the mouse, touch and key
    // handlers each try to unlock it first.
    web_sound_unlock();
    const float x = static_cast<float>(event.clientX - left_), y = static_cast<float>(event.clientY - top_);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            // Only the main button counts, and a second press while it is held is ignored, so each
            // Began is followed by one end.
            if (event.button != 0 || mouseDown_) return EM_FALSE;
            mouseDown_ = true;
            mouseId_ = touches_.freeId();  // 0 unless a finger holds it
            touch(mouseId_, TouchPhase::Began, x, y, true);
            return EM_TRUE;  // no text selection, no focus change
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // Releases come from the whole window, so one whose press was not taken on the canvas
            // is ignored.
            if (event.button != 0 || !mouseDown_) return EM_FALSE;
            mouseDown_ = false;
            touch(mouseId_, TouchPhase::Ended, x, y, true);
            mouseId_ = 0;
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            // A pointer that left the canvas hovers over nothing there any more.
            if (!mouseDown_) touch(mouseId_, TouchPhase::Hover, -1, -1, true);
            return EM_FALSE;
        // A move with the button held is a drag, and its position may lie outside the canvas, even
        // below zero.
        default: touch(mouseId_, mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, x, y, true); return EM_FALSE;
    }
}

bool WebWindow::wheel(const EmscriptenWheelEvent& event) {
    double lines = -event.deltaY;  // the page's deltas grow towards the user
    // A pixel delta of 100 becomes -100 / 33.33 = -3 lines and a page delta of 1 becomes -3; a
    // delta already in lines only changes sign.
    if (event.deltaMode == DOM_DELTA_PIXEL) lines /= pixelsPerLine;
    if (event.deltaMode == DOM_DELTA_PAGE) lines *= linesPerPage;
    if (lines != 0) {
        WheelEvent wheel{static_cast<float>(event.mouse.clientX - left_),
                         static_cast<float>(event.mouse.clientY - top_), static_cast<float>(lines)};
        tell("wheel", [&](WindowListener& l) { l.onWheel(wheel); });
    }
    return EM_TRUE;  // neither scroll nor zoom the page
}

bool WebWindow::touches(int type, const EmscriptenTouchEvent& event) {
    web_sound_unlock();
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        // The event also lists fingers that did not change; passing them on would repeat their
        // last phase.
        if (!point.isChanged) continue;
        const float x = static_cast<float>(point.clientX - left_), y = static_cast<float>(point.clientY - top_);
        auto it = fingers_.find(point.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (it != fingers_.end()) continue;
            const int id = touches_.freeId();
            // The browser's identifier is its own number; the map ties it to the id the listener
            // sees until the finger ends.
            fingers_[point.identifier] = id;
            touch(id, TouchPhase::Began, x, y, false);
            continue;
        }
        if (it == fingers_.end()) continue;  // began before the canvas had it
        const int id = it->second;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            touch(id, TouchPhase::Moved, x, y, false);
            continue;
        }
        // Erasing makes the iterator invalid, which is why the id was copied from it beforehand.
        fingers_.erase(it);
        touch(id, type == EMSCRIPTEN_EVENT_TOUCHEND ? TouchPhase::Ended : TouchPhase::Cancelled, x, y, false);
    }
    return EM_TRUE;  // no scrolling, no zooming, and no mouse events made up from the fingers
}

bool WebWindow::key(int type, const EmscriptenKeyboardEvent& event) {
    web_sound_unlock();
    int code = static_cast<int>(event.keyCode);
    for (const auto& [other, usual] : otherKeyCodes)
        if (event.keyCode == other) code = usual;
    // An event without a key code is not told to the listener and keeps its default.
    if (code == 0) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // The Command key counts as ctrl, and only a press carries a character; a release has 0.
    KeyEvent key{.code = code,
                 .down = down,
                 .shift = event.shiftKey != 0,
                 .ctrl = event.ctrlKey != 0 || event.metaKey != 0,
                 .alt = event.altKey != 0,
                 .character = down ? keyCharacter(event.key) : 0};
    tell("key", [&](WindowListener& l) { l.onKey(key); });
    // While the hidden text field has the keys, the field types; otherwise the page must not scroll.
    if (web_typing()) return EM_FALSE;
    return std::find(std::begin(pageKeys), std::end(pageKeys), code) != std::end(pageKeys) ? EM_TRUE : EM_FALSE;
}

void WebWindow::typed(const std::string& text) {
    tell("text", [&](WindowListener& l) { l.onText(text); });
}

void WebWindow::visibility(bool hidden) {
    // A repeated report of the same state is dropped, so onActivate is called only on a change.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    logInfo("{}", hidden ? "the page is hidden: the game pauses" : "the page shows again: the game goes on");
    if (hidden) cancelTouches();  // a touch that began before can never end normally
    tell("activation", [&](WindowListener& l) { l.onActivate(!hidden); });
}

void WebWindow::loseContext() {
    if (lost_) return;
    lost_ = true;
    tell("context lost", [](WindowListener& l) { l.onContextLost(); });
}

void WebWindow::restoreContext() {
    if (!lost_) return;
    lost_ = false;
    // The context is made current again before the listener is told, so that GL calls made in
    // onContextRestored reach it.
    emscripten_webgl_make_context_current(context_);
    tell("context restored", [](WindowListener& l) { l.onContextRestored(); });
}

void WebWindow::touch(int id, TouchPhase phase, float x, float y, bool mouse) {
    const TouchEvent event = touches_.note(id, phase, x, y, mouse);
    tell("touch", [&](WindowListener& l) { l.onTouch(event); });
}

void WebWindow::cancelTouches() {
    for (const TouchEvent& event : touches_.cancelAll()) tell("touch", [&](WindowListener& l) { l.onTouch(event); });
    // A finger still on the glass is now unknown: touches skips its moves and its end until it
    // lands anew. The cleared mouseDown_ does the same for a held button's release.
    fingers_.clear();
    mouseDown_ = false;
    mouseId_ = 0;
}

}  // namespace platform

// Called by name from the page's script, hence the C linkage and EMSCRIPTEN_KEEPALIVE, which stops
// the linker from dropping it. Text that comes while no window is open is ignored.
extern "C" EMSCRIPTEN_KEEPALIVE void web_typed(const char* text) {
    if (platform::current && text) platform::current->typed(text);
}
