/*
 * Converts a number of unlimited length between digit alphabets by repeated division on a list of
 * digits, so no integer type bounds the text's length. Characters become digit values first, and
 * the remainders give the result from its last digit to its first.
 */
#include "game/levels/CompressURL.h"

#include <vector>

namespace levels {

namespace {

int valueOf(char c, std::string_view alphabet) {
    const size_t at = alphabet.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

}  // namespace

std::string CompressURL::decode(std::string_view text, int from, int to) {
    const std::string_view source = chars[from], target = chars[to];
    const int base = static_cast<int>(target.size());
    std::vector<int> digits;
    digits.reserve(text.size());
    for (char c : text) digits.push_back(valueOf(c, source));
    const bool packing = source.size() < target.size();

    // Long division of the digit list by the target base, one pass per digit of the result.
    std::string result;
    // Packing "60" means 6 * 11 + 0 = 66: the first pass leaves quotient 1 and remainder 4, the
    // second leaves remainder 1, giving "14".
    while (!digits.empty()) {
        std::vector<int> quotient;
        quotient.reserve(digits.size());
        int remainder = 0;
        for (int digit : digits) {
            remainder = remainder * static_cast<int>(source.size()) + digit;
            // Leading zeros of the quotient are skipped so that the list empties in the end; later
            // zeros hold a place and must stay.
            if (remainder >= base || !quotient.empty()) quotient.push_back(remainder / base);
            remainder %= base;
        }
        result.insert(result.begin(), target[remainder]);
        digits = std::move(quotient);
    }
    const size_t first = result.find_first_not_of(target[0]);
    if (first == std::string::npos) return packing || !text.empty() ? std::string(1, target[0]) : std::string();
    return result.substr(first);
}

bool CompressURL::fits(std::string_view text, int alphabet) {
    // An empty text fits every alphabet.
    return text.find_first_not_of(chars[alphabet]) == std::string_view::npos;
}

}  // namespace levels
