/*
 * Reads an int or a float from text, letting spaces and tabs around it pass and refusing anything
 * else left over. Both parsers work on locals and write `out` last, so a failure leaves it alone.
 * parseFloat builds its number digit by digit and hands the exponent to parseInt.
 */
#include "engine/assets/Numbers.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}
bool digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool parseInt(std::string_view text, int& out) {
    text = trimmed(text);
    // from_chars takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

bool parseFloat(std::string_view text, float& out) {
    text = trimmed(text);
    size_t i = 0;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    // Set by a digit on either side of the point: ".5" and "5." pass, "." does not.
    bool any = false;
    for (; i < text.size() && digit(text[i]); ++i, any = true) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double place = 0.1;
        for (++i; i < text.size() && digit(text[i]); ++i, any = true, place /= 10) value += (text[i] - '0') * place;
    }
    if (!any) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int exponent = 0;
        if (!parseInt(text.substr(i + 1), exponent) || exponent > 300 || exponent < -300) return false;
        value *= std::pow(10.0, exponent);
        i = text.size();
    }
    // "1e39" fits a double but is infinite as a float, so it is refused; "12px" stops at i = 2 of
    // 4.
    float result = float(sign * value);
    if (i != text.size() || !std::isfinite(result)) return false;
    out = result;
    return true;
}

}  // namespace engine
