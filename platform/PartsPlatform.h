// A platform that owns its parts: `Parts` is a struct of the back end's window, clock, files, http, store, audio,
// clipboard, browser, page and workers (each the object itself or a unique pointer to it), made with the platform's
// answer queue. Both back ends that run a real loop, the desktop's and the page's, are one of these.
#pragma once

#include <memory>
#include <utility>

#include "platform/CallQueue.h"
#include "platform/FramePacer.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace platform {

template <typename Parts>
class PartsPlatform : public Platform {
public:
    Window& window() override { return ref(parts_.window); }
    Clock& clock() override { return ref(parts_.clock); }
    Files& files() override { return ref(parts_.files); }
    Http& http() override { return ref(parts_.http); }
    Store& store() override { return ref(parts_.store); }
    Audio& audio() override { return ref(parts_.audio); }
    Clipboard& clipboard() override { return ref(parts_.clipboard); }
    Browser& browser() override { return ref(parts_.browser); }
    PageBridge& page() override { return ref(parts_.page); }
    Workers& workers() override { return ref(parts_.workers); }
    const DeviceFacts& device() const override { return device_; }

protected:
    template <typename... Args>
    explicit PartsPlatform(DeviceFacts device, Args&&... args)
        : device_(std::move(device)), parts_(answers_, std::forward<Args>(args)...) {}

    // One frame at `now` for the window's listener; the back end has delivered the answers that came in before.
    void frame(double now) {
        if (auto* listener = ref(parts_.window).listener()) guarded("frame", [&] { listener->onFrame(now); });
    }

    DeviceFacts device_;
    CallQueue answers_;
    FramePacer pacer_;
    Parts parts_;

private:
    template <typename T>
    static T& ref(T& part) {
        return part;
    }
    template <typename T>
    static T& ref(std::unique_ptr<T>& part) {
        return *part;
    }
};

}  // namespace platform
