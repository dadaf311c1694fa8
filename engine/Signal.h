// A list of handlers to call with the same arguments; each lives until its handle is dropped. Handlers may
// connect and disconnect others, and themselves, while being called; one that throws is logged and the
// rest still run.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Log.h"

namespace engine {

template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] platform::Handle connect(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        state_->slots.push_back(slot);
        return platform::Handle([state = std::weak_ptr<State>(state_), raw = slot.get()] {
            auto s = state.lock();
            if (!s) return;
            for (auto& slot : s->slots)
                if (slot.get() == raw) slot->handler = nullptr;
            s->sweep();
        });
    }

    void emit(Args... args) {
        auto keep = state_;  // a handler may destroy the owner of this signal
        ++keep->emitting;
        // Handlers connected during the call wait for the next one.
        size_t count = keep->slots.size();
        for (size_t i = 0; i < count; ++i) {
            auto slot = keep->slots[i];
            if (!slot->handler) continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                platform::logError("handler failed: {}", e.what());
            } catch (...) {
                platform::logError("handler failed");
            }
        }
        --keep->emitting;
        keep->sweep();
    }

    bool empty() const {
        for (auto& s : state_->slots)
            if (s->handler) return false;
        return true;
    }

private:
    struct Slot {
        std::function<void(Args...)> handler;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int emitting = 0;
        // Disconnected slots leave only between calls, so that the indices of a running call hold.
        void sweep() {
            if (emitting == 0) std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->handler; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
