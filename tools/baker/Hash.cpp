#include "tools/baker/Hash.h"

#include <fmt/format.h>

namespace baker {

Hash& Hash::add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        value_ ^= c;
        value_ *= 0x100000001b3ULL;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    value_ ^= 0xff;
    value_ *= 0x100000001b3ULL;
    return *this;
}

Hash& Hash::add(double number) {
    return add(fmt::format("{}", number));
}

std::string Hash::hex() const {
    return fmt::format("{:016x}", value_);
}

}  // namespace baker
