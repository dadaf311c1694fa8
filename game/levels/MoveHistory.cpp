/*
 * Converts plays and board positions between structs and text joined by "|", which CompressURL
 * packs into short codes. For a replay code, readReplayCode checks length and characters before
 * unpacking, then MoveHistory::read takes the four header numbers and keeps the moves as strings,
 * and MoveCode::read tests each move. A reader returns none at the first field it can't accept, so
 * callers never get a partly read result. Positions take their own path through packPosition and
 * unpackPosition, which must agree on the marked form.
 */
#include "game/levels/MoveHistory.h"

#include <charconv>

#include "game/levels/CompressURL.h"
#include "game/levels/SplitText.h"

namespace levels {

namespace {

// At most 12 characters are taken, so the value can't overflow a long long, and all of them must
// be used: "12x" gives none. A leading minus is accepted, so callers that need it test the sign.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    if (text.empty() || text.size() > 12) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Steps by direction code, with rows growing downwards.
constexpr int dx[4] = {1, 0, -1, 0};
constexpr int dy[4] = {0, 1, 0, -1};

}  // namespace

// Column and row must each be one digit, because read takes them back by tens. A booster swap down
// from column 3, row 4 is "1134": read finds row 4, column 3 and rest 11, which means booster and
// direction 1.
std::string MoveCode::text() const {
    if (kind == Kind::Shuffle) return "0";
    const std::string cell = std::to_string(column) + std::to_string(row);
    if (kind == Kind::Destroy) return "9" + cell;
    return (booster ? "1" : "") + std::to_string(direction) + cell;
}

std::optional<MoveCode> MoveCode::read(std::string_view text) {
    const auto h = wholeNumber(text);
    if (!h || *h < 0) return std::nullopt;
    MoveCode code;
    if (text == "0") return code;  // a shuffle try; "000" is a swap of the top left piece
    code.row = static_cast<int>(*h % 10);
    code.column = static_cast<int>(*h / 10 % 10);
    long long rest = *h / 100;
    if (rest >= 10) {
        code.booster = true;
        rest %= 10;
    }
    if (rest == 9) {
        code.kind = Kind::Destroy;
        return code;
    }
    if (rest == 4) rest = 3;  // an old writer's up
    if (rest > 3) return std::nullopt;
    code.kind = Kind::Swap;
    code.direction = static_cast<int>(rest);
    return code;
}

bool MoveCode::fits(int width, int height) const {
    auto inside = [&](int c, int r) { return c >= 0 && c < width && r >= 0 && r < height; };
    if (kind == Kind::Shuffle) return true;
    if (!inside(column, row)) return false;
    // The steps are indexed by direction without a check, so it must be 0 to 3, as read ensures. A
    // swap left from column 0 fails here, since its partner would be in column -1.
    return kind == Kind::Destroy || inside(column + dx[direction], row + dy[direction]);
}

std::string MoveHistory::text() const {
    std::string out = std::to_string(level) + "|" + std::to_string(levelVersion) + "|" + std::to_string(engineVersion) +
                      "|" + std::to_string(seed);
    for (const std::string& code : codes) out += "|" + code;
    return out;
}

std::optional<MoveHistory> MoveHistory::read(std::string_view text) {
    const std::vector<std::string_view> fields = split(text, '|');
    if (fields.size() < 4) return std::nullopt;
    MoveHistory history;
    // The order must match the one text() writes, as the loop fills these by position.
    int* header[] = {&history.level, &history.levelVersion, &history.engineVersion, &history.seed};
    for (int i = 0; i < 4; ++i) {
        // A history of level 0 loses its leading zero when packed: an empty first field reads as 0.
        const auto value = i == 0 && fields[0].empty() ? std::optional<long long>(0) : wholeNumber(fields[i]);
        if (!value || *value < 0 || *value > 2147483647) return std::nullopt;
        *header[i] = static_cast<int>(*value);
    }
    for (size_t i = 4; i < fields.size(); ++i) history.codes.emplace_back(fields[i]);
    return history;
}

std::optional<MoveHistory> readReplayCode(std::string_view code, std::string& error) {
    constexpr size_t longest = 20000;  // a history of some hundred moves and a long shuffle fits well inside
    if (code.empty() || code.size() > longest || !CompressURL::fits(code, 3)) {
        error = "the code is empty, too long or not in base 62";
        return std::nullopt;
    }
    auto history = MoveHistory::read(CompressURL::unpack(code));
    if (!history) {
        error = "the code holds no level, versions and seed";
        return std::nullopt;
    }
    // Only the form of each move is tested, because the board's size isn't known here;
    // MoveCode::fits needs that size.
    for (const std::string& move : history->codes) {
        if (!MoveCode::read(move)) {
            error = "move " + move + " is no action";
            return std::nullopt;
        }
    }
    return history;
}

std::string packPosition(const std::vector<int>& values) {
    bool negative = false;
    // One negative value switches the whole position to the marked form, so the reader needs just
    // the leading "|" to know how to decode every field.
    for (int v : values) negative = negative || v < 0;
    std::string text = negative ? "|" : "";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '|';
        // Zigzag: 0, -1, 1, -2 ... become 0, 1, 2, 3 ... so every value is a plain digit string.
        const long long v = values[i];
        // Worked in long long because doubling could overflow an int. For example, {3, -1} becomes
        // "|6|1".
        text += std::to_string(negative ? (v >= 0 ? 2 * v : -2 * v - 1) : v);
    }
    return CompressURL::pack(text);
}

std::optional<std::vector<int>> unpackPosition(std::string_view code, size_t minimum) {
    if (code.empty() || code.size() > 20000 || !CompressURL::fits(code, 3)) return std::nullopt;
    std::string text = CompressURL::unpack(code);
    const bool marked = !text.empty() && text.front() == '|';
    if (marked) text.erase(0, 1);
    std::vector<int> values;
    for (std::string_view field : split(text, '|')) {
        const auto value = wholeNumber(field);
        if (!value || *value > 4294967295LL) return std::nullopt;
        // Undoes the zigzag: even 6 gives 3, odd 1 gives -1. Marked values are about twice the
        // size of the original, hence the wider limit above and the second range check before the
        // cast.
        const long long v = marked ? (*value % 2 ? -(*value + 1) / 2 : *value / 2) : *value;
        if (v > 2147483647 || v < -2147483647) return std::nullopt;
        values.push_back(static_cast<int>(v));
    }
    if (values.size() < minimum) return std::nullopt;
    return values;
}

}  // namespace levels
