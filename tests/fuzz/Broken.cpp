/*
 * Names the broken rule on stderr, then aborts without running destructors.
 */
#include "Broken.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void broken(const char* what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
