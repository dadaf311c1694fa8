// A token for something pending (a request, a timer, a listener): dropping the token cancels it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Handle(Handle&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    // Cancels now; a second call does nothing.
    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    // Forgets the thing without cancelling it (it runs to its end on its own).
    void release() { cancel_ = nullptr; }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// Shared flag that a callback checks before it runs, so that a cancelled or outlived callback does nothing.
using Alive = std::shared_ptr<bool>;
inline Alive makeAlive() {
    return std::make_shared<bool>(true);
}

}  // namespace platform
