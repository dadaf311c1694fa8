// A music loop as written in a .score file: tempo, bars, and tracks of notes for General MIDI instruments.
//
//   tempo 72                      # quarter notes a minute
//   meter 4                       # quarter notes a bar
//   bars 16                       # the loop's length; every track fills it exactly
//   tail 4                        # seconds rendered past the end and wrapped into the start
//   level -20                     # loudness to level the loop to
//   room size=0.6 level=0.5       # the synthesiser's reverb (also damping=, width=)
//   track koto program=108 volume=100 pan=-20 reverb=50 chorus=0 velocity=90 humanize=6
//   | D5:4 E5:8 G5:8 A5:2 | r:1 |  # bars; D5:8. is dotted, D5+A5:4 a chord, D5:2~ ties on
//   | C2:4! r:4 C2:4? r:4 | x4      # ! accents, ? softens; x4 plays the line's bars four times
//
// Durations are fractions of a whole note (1, 2, 4, 8, 16, 32; 3, 6, 12, 24 for triplets).
// A track marked `drums` plays the kit, whose notes are names such as kick or woodhi.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sound {

constexpr int ticksPerBeat = 480;  // a quarter note

struct ScoreNote {
    std::vector<int> keys;
    long start = 0;   // ticks from the loop's start
    long length = 0;  // ticks
    int velocity = 0;
};

struct ScoreTrack {
    std::string name;
    int program = 0;  // General MIDI, counted from 1
    bool drums = false;
    int volume = 100, pan = 0, reverb = 40, chorus = 0;
    std::vector<ScoreNote> notes;
};

struct RoomSettings {
    double size = 0.5, damping = 0.4, width = 0.8, level = 0.5;
};

struct Score {
    double tempo = 100;
    int meter = 4;
    int bars = 0;
    double tail = 4;
    double level = -20;
    RoomSettings room;
    std::vector<ScoreTrack> tracks;

    long ticks() const { return long(bars) * meter * ticksPerBeat; }
    double framesPerTick() const;
    size_t loopFrames() const;
    size_t tickToFrame(long tick) const;
};

// Throws ParseError naming the line of the first fault.
Score parseScore(std::string_view text, const std::string& name);

}  // namespace sound
