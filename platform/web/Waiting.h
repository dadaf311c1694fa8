// Callbacks that wait for the page to answer, by the id that the page is given; an id answers at most once.
#pragma once

#include <map>
#include <optional>
#include <utility>

namespace platform {

template <typename Callback>
class Waiting {
public:
    int add(Callback callback) {
        const int id = next_++;
        waiting_.emplace(id, std::move(callback));
        return id;
    }
    // The callback of an id, taken out; none when it was answered or dropped already.
    std::optional<Callback> take(int id) {
        auto it = waiting_.find(id);
        if (it == waiting_.end()) return std::nullopt;
        std::optional<Callback> callback(std::move(it->second));
        waiting_.erase(it);
        return callback;
    }
    void drop(int id) { waiting_.erase(id); }
    bool empty() const { return waiting_.empty(); }

private:
    int next_ = 1;
    std::map<int, Callback> waiting_;
};

}  // namespace platform
