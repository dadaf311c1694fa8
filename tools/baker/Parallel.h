// Runs independent pieces of work on several threads and gathers the errors each raised.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace baker {

// Calls `work(i)` for every i below `count`, on at most `threads` threads (0: one per core). A piece that throws
// does not stop the others; the messages come back in the order of i.
std::vector<std::string> runParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace baker
