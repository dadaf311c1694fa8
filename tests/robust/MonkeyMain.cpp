// The monkey in every device mode: a fixed seed and a few hundred steps in the checks, more by flags.
//   test-monkey [--steps N] [--seed S] [--runs R] [--device android|ios|web|developer] [--verbose]
// Runs R seeds from S in each device mode; ends non-zero at the first fault and prints it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Monkey.h"

int main(int argc, char** argv) {
    robust::MonkeyRun run;
    run.assets = ASSETS_DIR;
    if (const char* folder = std::getenv("TOBRELLO_ASSETS")) run.assets = folder;
    int runs = 1;
    std::vector<std::string> devices = {"android", "ios", "web", "developer"};
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool valued = i + 1 < argc;
        if (flag == "--steps" && valued) {
            run.steps = std::stoi(argv[++i]);
        } else if (flag == "--seed" && valued) {
            run.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        } else if (flag == "--runs" && valued) {
            runs = std::stoi(argv[++i]);
        } else if (flag == "--device" && valued) {
            devices = {argv[++i]};
        } else if (flag == "--verbose") {
            run.verbose = true;
        } else {
            std::fprintf(stderr, "test-monkey: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    int passed = 0, failed = 0;
    const uint32_t first = run.seed;
    for (int r = 0; r < runs; ++r) {
        for (const std::string& device : devices) {
            run.device = device;
            run.seed = first + static_cast<uint32_t>(r);
            robust::Monkey monkey(run);
            const std::string fault = monkey.play();
            std::printf("%s (seed %u)\n", monkey.summary().c_str(), run.seed);
            if (!fault.empty()) {
                std::printf("FAULT: %s\n", fault.c_str());
                ++failed;
            } else {
                ++passed;
            }
            std::fflush(stdout);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
