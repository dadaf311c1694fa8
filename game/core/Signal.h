// A list of listeners to tell of a change. Listening gives a handle; dropping the handle stops the listening,
// so a listener never outlives its owner. Listeners may be added or dropped while the signal is being sent.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

namespace core {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] platform::Handle listen(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        entries_->push_back(entry);
        std::weak_ptr<Entries> entries = entries_;
        return platform::Handle([entries, weak = std::weak_ptr<Entry>(entry)] {
            auto list = entries.lock();
            auto dropped = weak.lock();
            if (!list || !dropped) return;
            dropped->live = false;
            std::erase(*list, dropped);
        });
    }

    void send(Args... args) const {
        // A copy, so that listeners added meanwhile wait for the next send; dropped ones are skipped.
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->listener(args...);
        }
    }

    size_t size() const { return entries_->size(); }

private:
    struct Entry {
        Listener listener;
        bool live;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace core
