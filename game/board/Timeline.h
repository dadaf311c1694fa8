// The board's own tweens and delayed calls. They run on the time the scene hands the board each frame
// (frame time × global time scale), so they scale with it, and they die with the board that owns them.
// A tween's owner is held weakly: once the piece or fragment it moves is gone, the tween ends unseen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace board {

enum class Ease { Linear, In, Out, InOut, OutElastic };

double ease(Ease curve, double t);

class Timeline {
public:
    // Tags that let a caller stop or keep some tweens of an owner: a fish's idle pulse, a bomb's armed pulse,
    // a piece's waves (selection, landing, jolt), each replaced by its own kind only.
    static constexpr int Plain = 0, Idle = 1, Armed = 2, Wave = 3;

    struct Tween {
        std::weak_ptr<const void> owner;
        double seconds = 0, delay = 0;
        Ease curve = Ease::Linear;
        std::function<void(double)> update;  // eased progress 0..1
        std::function<void()> done;
        int repeat = 1;        // runs in all; 0 without end
        bool reverse = false;  // every second run goes back
        int tag = Plain;
    };

    void add(Tween tween);
    void after(double seconds, std::function<void()> call);
    void tween(const std::shared_ptr<const void>& owner, double seconds, Ease curve, std::function<void(double)> update,
               std::function<void()> done = {}, double delay = 0);

    // A tween that runs there and back `runs` times in all (0 without end).
    void pulse(const std::shared_ptr<const void>& owner, double seconds, Ease curve, std::function<void(double)> update,
               int runs, int tag = Plain, std::function<void()> done = {}, double delay = 0);

    // Stops an owner's tweens and calls without running what they would do at their end.
    void stopOf(const void* owner);
    void stopOfExcept(const void* owner, int keptTag);
    void stopTagOf(const void* owner, int tag);
    bool hasOf(const void* owner) const;

    void advance(double seconds);
    int size() const;
    void clear();

private:
    struct Entry {
        Tween tween;
        const void* key = nullptr;
        bool owned = false;
        double time = 0;
        int runs = 0;
        bool dead = false;
    };
    std::vector<Entry> entries_, added_;
    bool advancing_ = false;
};

}  // namespace board
