#include "platform/native/ThreadWorkers.h"

#include <algorithm>

#include <malloc.h>

#include "platform/Log.h"

namespace platform {

namespace {
// Blocks from this size on come straight from the system and go back to it when freed. Left to itself the C
// library raises the size after a large block is freed, so that the next decoded pictures (tens of megabytes,
// freed on the frame thread once uploaded) stay in the workers' pools, resident, for the rest of the run.
constexpr int ownMappingFrom = 1 << 20;
}  // namespace

ThreadWorkers::ThreadWorkers(int threads, std::function<void()> wake) {
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    shared_->onDone = std::move(wake);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int count = std::clamp(threads, 1, std::max(1, cores - 1));
    for (int i = 0; i < count; ++i) threads_.emplace_back([shared = shared_] { serve(*shared); });
}

ThreadWorkers::~ThreadWorkers() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->waiting.clear();
    }
    shared_->wake.notify_all();
    for (auto& thread : threads_) thread.join();
}

void ThreadWorkers::serve(Shared& shared) {
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.wake.wait(lock, [&] { return shared.stopping || !shared.waiting.empty(); });
        if (shared.stopping) return;
        auto [id, work] = std::move(shared.waiting.front());
        shared.waiting.pop_front();
        lock.unlock();
        guarded("work", work);
        lock.lock();
        shared.done.push_back(id);
        if (shared.onDone) shared.onDone();
    }
}

Handle ThreadWorkers::run(std::function<void()> work, std::function<void()> done) {
    const uint64_t id = answers_->next++;
    answers_->pending.emplace(id, std::move(done));
    {
        std::lock_guard lock(shared_->mutex);
        shared_->waiting.emplace_back(id, std::move(work));
    }
    shared_->wake.notify_one();
    return Handle([answers = std::weak_ptr<Answers>(answers_), shared = std::weak_ptr<Shared>(shared_), id] {
        if (auto a = answers.lock()) a->pending.erase(id);
        if (auto s = shared.lock()) {
            std::lock_guard lock(s->mutex);
            std::erase_if(s->waiting, [id](const auto& job) { return job.first == id; });
        }
    });
}

void ThreadWorkers::deliver() {
    std::vector<uint64_t> finished;
    {
        std::lock_guard lock(shared_->mutex);
        finished.swap(shared_->done);
    }
    for (uint64_t id : finished) {
        auto it = answers_->pending.find(id);
        if (it == answers_->pending.end()) continue;  // dropped meanwhile
        auto done = std::move(it->second);
        answers_->pending.erase(it);
        guarded("work answer", done);
    }
}

bool ThreadWorkers::answered() const {
    std::lock_guard lock(shared_->mutex);
    return !shared_->done.empty();
}

}  // namespace platform
