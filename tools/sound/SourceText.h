// Line-by-line reading of the text sources (scores and recipes), with errors that name the file and line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& source, int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// One line without its comment, cut into words at blanks.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

class SourceText {
public:
    SourceText(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<SourceLine>& lines() const { return lines_; }

    [[noreturn]] void fail(const SourceLine& line, const std::string& what) const;
    [[noreturn]] void fail(int line, const std::string& what) const;

    // Numbers as the sources write them; anything else stops with a message naming the word.
    double number(const SourceLine& line, const std::string& word, double low, double high) const;
    int integer(const SourceLine& line, const std::string& word, int low, int high) const;

private:
    std::string name_;
    std::vector<SourceLine> lines_;
};

// "key=value" words after the first word or two of a line.
class Settings {
public:
    Settings(const SourceText& text, const SourceLine& line, size_t first);

    bool has(const std::string& key) const;
    std::optional<std::string> text(const std::string& key);
    double number(const std::string& key, double fallback, double low, double high);
    int integer(const std::string& key, int fallback, int low, int high);
    // Every key must have been read by now: a misspelt one would otherwise be ignored in silence.
    void finish() const;

    const SourceText& source() const { return text_; }
    const SourceLine& line() const { return line_; }

private:
    const SourceText& text_;
    const SourceLine& line_;
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::vector<bool> used_;
};

}  // namespace sound
