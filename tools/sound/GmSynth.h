// General MIDI instruments from a sound font: channels set up once, then notes played at exact frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/sound/Score.h"
#include "tools/sound/Signal.h"

namespace sound {

struct ChannelSetup {
    int program = 1;  // General MIDI, counted from 1
    bool drums = false;
    int volume = 100, pan = 0, reverb = 0, chorus = 0;
};

struct NoteEvent {
    size_t frame = 0;
    int channel = 0;
    int key = 60;
    int velocity = 0;  // 0 lets the key go
};

class GmSynth {
public:
    // The room is the font player's own reverb; with `reverb` false it is left out.
    GmSynth(const std::string& fontPath, const RoomSettings& room, bool reverb);
    ~GmSynth();
    GmSynth(const GmSynth&) = delete;
    GmSynth& operator=(const GmSynth&) = delete;

    // Plays the events (in any order) and renders `frames` frames. Channels are numbered in the order given;
    // the drum channel is handed out by the synth itself.
    Signal render(const std::vector<ChannelSetup>& channels, std::vector<NoteEvent> events, size_t frames);

    static constexpr int channelCount = 15;  // one of the sixteen is the kit's

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sound
