// How a fuzzer reports a broken rule of the game: like a crash, so that libFuzzer keeps the input.
#pragma once

namespace fuzz {

[[noreturn]] void broken(const char* what);

}  // namespace fuzz
