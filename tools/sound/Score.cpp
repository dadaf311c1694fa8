/*
 * Reads a score's text into tracks of notes timed in whole ticks, and converts ticks to sample
 * frames. Lines are taken in order: the score's settings, then a track line, then the bars that
 * belong to it. The reader carries the current track's position, bar count, open tie and velocity
 * from line to line. Starting a track first checks the one before it and then resets that state,
 * and the last track is checked when the text ends.
 */
#include "tools/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "tools/sound/Pitch.h"
#include "tools/sound/Signal.h"
#include "tools/sound/SourceText.h"

namespace sound {

// At a tempo of 120 a beat lasts half a second, which is sampleRate / 2 frames shared out among
// the beat's ticks.
double Score::framesPerTick() const {
    return sampleRate * 60.0 / (tempo * ticksPerBeat);
}

size_t Score::loopFrames() const {
    return tickToFrame(ticks());
}

// Each position is rounded from the score's start instead of adding up rounded lengths, so the
// error stays within half a frame however long the score is. The loop's length comes through here
// too, so a note that ends on the last tick ends exactly at the seam.
size_t Score::tickToFrame(long tick) const {
    return size_t(std::llround(double(tick) * framesPerTick()));
}

namespace {

// A whole note is four beats in every meter, so :4 is always one beat.
constexpr long wholeTicks = 4 * ticksPerBeat;
constexpr int accent = 20, soften = 25;

std::string beats(long ticks) {
    return fmt::format("{:g}", double(ticks) / ticksPerBeat);
}

class ScoreReader {
public:
    ScoreReader(std::string_view text, const std::string& name) : text_(text, name) {}

    Score read() {
        for (const SourceLine& line : text_.lines()) {
            const std::string& key = line.words[0];
            if (key == "|")
                readBars(line);
            else if (key == "track")
                startTrack(line);
            else if (track_)
                text_.fail(line, fmt::format("\"{}\" belongs before the first track", key));
            else
                readHeader(line);
        }
        int last = text_.lines().empty() ? 1 : text_.lines().back().number;
        // No further track line comes to close the last track, so it is checked here.
        finishTrack();
        if (score_.tracks.empty()) text_.fail(last, "the score has no track");
        return score_;
    }

private:
    void readHeader(const SourceLine& line) {
        const std::string& key = line.words[0];
        if (key == "room") {
            Settings settings(text_, line, 1);
            RoomSettings& room = score_.room;
            // What is already stored serves as the default, so a line that names only some
            // settings leaves the others alone.
            room.size = settings.number("size", room.size, 0, 1);
            room.damping = settings.number("damping", room.damping, 0, 1);
            room.width = settings.number("width", room.width, 0, 100);
            room.level = settings.number("level", room.level, 0, 1);
            settings.finish();
            return;
        }
        if (line.words.size() != 2) text_.fail(line, fmt::format("\"{}\" takes one value", key));
        const std::string& value = line.words[1];
        if (key == "tempo")
            score_.tempo = text_.number(line, value, 20, 300);
        else if (key == "meter")
            score_.meter = text_.integer(line, value, 1, 16);
        else if (key == "bars")
            score_.bars = text_.integer(line, value, 1, 512);
        else if (key == "tail")
            score_.tail = text_.number(line, value, 0, 20);
        else if (key == "level")
            score_.level = text_.number(line, value, -60, 0);
        else
            text_.fail(line, fmt::format("unknown setting \"{}\"", key));
    }

    void startTrack(const SourceLine& line) {
        finishTrack();
        // The setting itself accepts 1 and up, so 0 can only mean that it has not been given. It
        // has to be known here because the bars are counted against it as they are read.
        if (score_.bars == 0) text_.fail(line, "the score needs \"bars\" before its first track");
        if (line.words.size() < 2) text_.fail(line, "a track needs a name");
        ScoreTrack track;
        track.name = line.words[1];
        size_t first = 2;
        if (line.words.size() > 2 && line.words[2] == "drums") track.drums = true, first = 3;
        Settings settings(text_, line, first);
        if (!track.drums && !settings.has("program")) text_.fail(line, "a track needs program= or drums");
        track.program = settings.integer("program", 1, 1, 128);
        track.volume = settings.integer("volume", track.volume, 0, 127);
        track.pan = settings.integer("pan", track.pan, -64, 63);
        track.reverb = settings.integer("reverb", track.reverb, 0, 127);
        track.chorus = settings.integer("chorus", track.chorus, 0, 127);
        // Velocity and humanize stay in the reader, not in the track, because they are worked into
        // each note as it is read.
        velocity_ = settings.integer("velocity", 90, 1, 127);
        humanize_ = settings.integer("humanize", 0, 0, 30);
        settings.finish();
        for (const ScoreTrack& other : score_.tracks)
            if (other.name == track.name) text_.fail(line, fmt::format("track \"{}\" is named twice", track.name));
        score_.tracks.push_back(std::move(track));
        // Adding a track may move the others in memory, so the pointer is taken again after each
        // addition.
        track_ = &score_.tracks.back();
        // Kept because a missing bar or an open tie shows only later, and the message should still
        // point at the track's own line.
        trackLine_ = line.number;
        at_ = 0;
        barCount_ = 0;
        tie_.reset();
    }

    // Does nothing before the first track, so startTrack can call it without a check.
    void finishTrack() {
        if (!track_) return;
        if (tie_) text_.fail(trackLine_, fmt::format("track \"{}\" ends inside a tie", track_->name));
        if (barCount_ != score_.bars)
            text_.fail(trackLine_,
                       fmt::format("track \"{}\" has {} bars; the score has {}", track_->name, barCount_, score_.bars));
    }

    void readBars(const SourceLine& line) {
        if (!track_) text_.fail(line, "bars belong to a track");
        // The whole line is gathered before any bar is read, because the repeat count stands at
        // its end. Word 0 is the opening mark, and each later one closes a bar.
        std::vector<std::vector<std::string>> bars;
        int repeat = 1;
        size_t i = 1;
        std::vector<std::string> bar;
        for (; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            if (word == "|") {
                bars.push_back(std::move(bar));
                // A vector that was moved from has no promised content, so it is emptied before
                // the next bar uses it.
                bar.clear();
            } else if (word.find('|') != std::string::npos) {
                text_.fail(line, fmt::format("\"{}\": put blanks around |", word));
            } else if (word[0] == 'x' && word.size() > 1 && word[1] >= '0' && word[1] <= '9') {
                if (!bar.empty() || i + 1 != line.words.size())
                    text_.fail(line, "a repeat such as x4 goes after the line's last |");
                repeat = text_.integer(line, word.substr(1), 1, 512);
            } else {
                bar.push_back(word);
            }
        }
        if (!bar.empty()) text_.fail(line, "a line of bars ends with |");
        // Repeated bars are read anew, not copied: each pass counts towards the score's bars,
        // draws its own jitter, and can carry a tie over from the pass before.
        for (int r = 0; r < repeat; ++r)
            for (const auto& tokens : bars) readBar(line, tokens);
    }

    void readBar(const SourceLine& line, const std::vector<std::string>& tokens) {
        long barTicks = long(score_.meter) * ticksPerBeat;
        long end = at_ + barTicks;
        ++barCount_;
        if (barCount_ > score_.bars)
            text_.fail(line, fmt::format("track \"{}\" runs past the score's {} bars", track_->name, score_.bars));
        for (const std::string& token : tokens) readNote(line, token);
        // The position must land exactly on the bar's end. In a meter of 4, three :4 notes leave
        // it a beat short and are reported as 3 beats. A note cannot run over the bar line; it has
        // to be split and tied.
        if (at_ != end)
            text_.fail(line, fmt::format("bar {} of track \"{}\" holds {} beats; a bar has {}", barCount_, track_->name,
                                         beats(at_ - (end - barTicks)), score_.meter));
    }

    void readNote(const SourceLine& line, std::string token) {
        bool tied = false;
        int velocity = velocity_;
        // Marks may stand in any order and add up: from a velocity of 90, "C4:4!~" is tied and
        // plays at 110, while "C4:4!!" reaches 130 and is clamped to 127 when the note is stored.
        while (!token.empty() && (token.back() == '~' || token.back() == '!' || token.back() == '?')) {
            char mark = token.back();
            token.pop_back();
            if (mark == '~')
                tied = true;
            else
                velocity += mark == '!' ? accent : -soften;
        }
        size_t colon = token.find(':');
        if (colon == std::string::npos) text_.fail(line, fmt::format("\"{}\" needs a duration such as :4", token));
        long length = duration(line, token.substr(colon + 1));
        std::string pitch = token.substr(0, colon);
        if (pitch == "r") {
            if (tied || tie_) text_.fail(line, "a rest cannot be tied");
            at_ += length;
            return;
        }
        std::vector<int> keys = readKeys(line, pitch);
        // A note that continues a tie adds only its length to the held one, so its own accents
        // have no effect and no jitter is drawn. The keys must match in order as well: C4+E4 is
        // not continued by E4+C4.
        if (tie_) {
            ScoreNote& held = track_->notes[*tie_];
            if (held.keys != keys) text_.fail(line, fmt::format("\"{}\" is tied from other notes", token));
            held.length += length;
        } else {
            velocity += jitter();
            track_->notes.push_back({keys, at_, length, std::clamp(velocity, 1, 127)});
        }
        // The tie is an index, since the list of notes may move as it grows. In a chain of ties it
        // stays on the first note, which takes up all the lengths, until a note without the mark
        // closes it.
        if (tied && !tie_) tie_ = track_->notes.size() - 1;
        if (!tied) tie_.reset();
        at_ += length;
    }

    long duration(const SourceLine& line, std::string text) {
        bool dotted = !text.empty() && text.back() == '.';
        if (dotted) text.pop_back();
        int division = text_.integer(line, text, 1, 64);
        if (wholeTicks % division != 0) text_.fail(line, fmt::format(":{} is no note length", division));
        long ticks = wholeTicks / division;
        // A dot adds half the length: ":2" is two beats and ":2." is three.
        return dotted ? ticks * 3 / 2 : ticks;
    }

    std::vector<int> readKeys(const SourceLine& line, const std::string& pitch) {
        std::vector<int> keys;
        size_t from = 0;
        // The comparison includes the end of the text, so that "C4+" yields an empty last name and
        // is refused instead of passing as C4.
        while (from <= pitch.size()) {
            size_t plus = pitch.find('+', from);
            std::string name = pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
            auto key = track_->drums ? parseDrum(name) : parseKey(name);
            if (!key)
                text_.fail(line, fmt::format("\"{}\" is no {}", name, track_->drums ? "drum" : "note such as F#4"));
            keys.push_back(*key);
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        return keys;
    }

    // A small fixed sequence, so that a humanised track renders the same every time.
    int jitter() {
        if (humanize_ == 0) return 0;
        // With humanize=5 the remainder runs from 0 to 10 and the result from -5 to 5; the first
        // draw of a score is 16838 % 11 - 5 = 3. Tracks without humanize return earlier and leave
        // the sequence where it was.
        seed_ = seed_ * 1103515245u + 12345u;
        return int((seed_ >> 16) % unsigned(2 * humanize_ + 1)) - humanize_;
    }

    SourceText text_;
    Score score_;
    ScoreTrack* track_ = nullptr;
    int trackLine_ = 0;
    long at_ = 0;
    int barCount_ = 0;
    int velocity_ = 90, humanize_ = 0;
    // Runs on from track to track, so adding a note to one humanised track changes the jitter of
    // the notes read after it.
    unsigned seed_ = 1;
    std::optional<size_t> tie_;
};

}  // namespace

Score parseScore(std::string_view text, const std::string& name) {
    return ScoreReader(text, name).read();
}

}  // namespace sound
