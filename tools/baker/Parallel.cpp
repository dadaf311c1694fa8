/*
 * Spreads numbered pieces of work over threads that draw the next index from a shared counter, so
 * a slow piece holds up only its own thread.
 */
#include "tools/baker/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace baker {

std::vector<std::string> runParallel(std::size_t count, unsigned threads,
                                     const std::function<void(std::size_t)>& work) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // No more threads than pieces, but at least one, which is the caller itself.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)));
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (auto i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                // Each index has its own slot, so no lock is needed.
                errors[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // Destroying the jthreads joins them; `errors` must not be read before that.
    pool.clear();
    std::erase_if(errors, [](const std::string& e) { return e.empty(); });
    return errors;
}

}  // namespace baker
