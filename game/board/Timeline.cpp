/*
 * Runs tweens and delayed calls from one list that advance() walks on each call. During the walk
 * new entries go to added_ and stopped ones are only marked dead, so callbacks may add, stop or
 * clear while the references to the running entry stay valid; both are settled after the loop. An
 * entry without an update function is a delayed call. Stops match owners by raw address, while the
 * weak pointer tells whether the owner still lives.
 */
#include "game/board/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace board {

double ease(Ease curve, double t) {
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: {
            const double u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOut:
            if (t < 0.5) return 4 * t * t * t;
            return 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr double period = 0.3, shift = period / 4;
            // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. It
            // overshoots: t = 0.15 gives 2^-1.5 * 1 + 1, about 1.35, so update functions must bear
            // values above 1.
            return std::pow(2, -10 * t) * std::sin((t - shift) * (2 * std::numbers::pi) / period) + 1;
        }
    }
    return t;
}

void Timeline::add(Tween tween) {
    const auto owner = tween.owner.lock();
    Entry entry{std::move(tween)};
    entry.key = owner.get();
    // An empty weak_ptr also reports expired(), so this flag keeps ownerless calls from being
    // dropped as orphans.
    entry.owned = owner != nullptr;
    (advancing_ ? added_ : entries_).push_back(std::move(entry));
}

void Timeline::after(double seconds, std::function<void()> call) {
    Tween t;
    t.delay = seconds;
    t.done = std::move(call);
    add(std::move(t));
}

void Timeline::tween(const std::shared_ptr<const void>& owner, double seconds, Ease curve,
                     std::function<void(double)> update, std::function<void()> done, double delay) {
    add(Tween{owner, seconds, delay, curve, std::move(update), std::move(done)});
}

void Timeline::pulse(const std::shared_ptr<const void>& owner, double seconds, Ease curve,
                     std::function<void(double)> update, int runs, int tag, std::function<void()> done, double delay) {
    Tween t{owner, seconds, delay, curve, std::move(update), std::move(done)};
    t.repeat = runs;
    t.reverse = true;
    t.tag = tag;
    add(std::move(t));
}

void Timeline::stopOf(const void* owner) {
    // Ownerless entries have a null key; without this check a null owner would stop every after()
    // call.
    if (!owner) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.key == owner) e.dead = true;
}

void Timeline::stopOfExcept(const void* owner, int keptTag) {
    if (!owner) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.key == owner && e.tween.tag != keptTag) e.dead = true;
}

void Timeline::stopTagOf(const void* owner, int tag) {
    if (!owner) return;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.key == owner && e.tween.tag == tag) e.dead = true;
}

bool Timeline::hasOf(const void* owner) const {
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (!e.dead && e.key == owner && e.tween.update) return true;
    return false;
}

void Timeline::advance(double seconds) {
    advancing_ = true;
    // Index loop: callbacks may stop entries (marked dead) but add only to added_.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        if (entries_[i].owned && entries_[i].tween.owner.expired()) {
            entries_[i].dead = true;
            continue;
        }
        entries_[i].time += seconds;
        Entry& e = entries_[i];
        Tween& t = e.tween;
        if (e.time < t.delay) continue;
        if (!t.update) {  // a delayed call
            e.dead = true;
            auto call = std::move(t.done);
            if (call) call();
            continue;
        }
        double local = t.seconds > 0 ? (e.time - t.delay) / t.seconds : 1;
        bool runOver = local >= 1;
        local = std::min(local, 1.0);
        // Runs count from 0, so odd ones go back: a quarter into the second run the curve gets
        // 0.75.
        const bool backward = t.reverse && e.runs % 2 == 1;
        const double p = ease(t.curve, backward ? 1 - local : local);
        t.update(p);
        // The update may have stopped its own entry; then neither a further run nor done follows.
        if (!runOver || entries_[i].dead) continue;
        Entry& after = entries_[i];
        ++after.runs;
        if (after.tween.repeat == 0 || after.runs < after.tween.repeat) {
            // Back to the end of the delay, so the delay passes only once; time beyond the end of
            // a run is dropped, not carried over.
            after.time = after.tween.delay;
            continue;
        }
        after.dead = true;
        auto done = std::move(after.tween.done);
        if (done) done();
    }
    advancing_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    // Entries added by callbacks get their first time in the next advance().
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
}

int Timeline::size() const {
    int n = 0;
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list) n += e.dead ? 0 : 1;
    return n;
}

void Timeline::clear() {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list) e.dead = true;
    if (!advancing_) {
        entries_.clear();
        added_.clear();
    }
}

}  // namespace board
