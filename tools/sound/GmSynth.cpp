/*
 * Plays note events through FluidSynth and returns the sound as two channels of samples. The
 * constructor sets up one synth with one sound font, and each render resets that synth, assigns
 * programs and controllers to channels, sorts the events and then alternates between rendering up
 * to an event and sending it. Renders share the synth, so they must run one after another.
 */
#include "tools/sound/GmSynth.h"

#include <algorithm>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/format.h>

namespace sound {

namespace {

constexpr int drumChannel = 9;
constexpr int ccVolume = 7, ccPan = 10, ccReverb = 91, ccChorus = 93;

// Steps over the drum channel: indexes 0 to 8 stay as they are, 9 becomes 10, and 14 becomes 15,
// the last of the sixteen.
int midiChannel(int index) {
    return index < drumChannel ? index : index + 1;
}

}  // namespace

struct GmSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
};

GmSynth::GmSynth(const std::string& fontPath, const RoomSettings& room, bool reverb)
    : parts_(std::make_unique<Parts>()) {
    // The font player's warnings would bury our own messages; errors still come through.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    parts_->settings = new_fluid_settings();
    fluid_settings_t* s = parts_->settings;
    // Frames are counted at this rate everywhere else, so the synth must use the same one. It is
    // set before the synth is created, because FluidSynth takes the rate from the settings at
    // creation.
    fluid_settings_setnum(s, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(s, "synth.gain", 0.5);
    fluid_settings_setint(s, "synth.polyphony", 256);
    fluid_settings_setint(s, "synth.reverb.active", reverb ? 1 : 0);
    fluid_settings_setint(s, "synth.chorus.active", 1);
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);  // reads only the instruments in use
    fluid_settings_setnum(s, "synth.reverb.room-size", room.size);
    fluid_settings_setnum(s, "synth.reverb.damp", room.damping);
    fluid_settings_setnum(s, "synth.reverb.width", room.width);
    fluid_settings_setnum(s, "synth.reverb.level", room.level);
    parts_->synth = new_fluid_synth(s);
    if (!parts_->synth) throw std::runtime_error("the sound font player could not start");
    parts_->font = fluid_synth_sfload(parts_->synth, fontPath.c_str(), 1);
    if (parts_->font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot read the sound font {}", fontPath));
}

GmSynth::~GmSynth() {
    // The synth still refers to its settings, so it has to go first.
    if (parts_->synth) delete_fluid_synth(parts_->synth);
    if (parts_->settings) delete_fluid_settings(parts_->settings);
}

Signal GmSynth::render(const std::vector<ChannelSetup>& channels, std::vector<NoteEvent> events, size_t frames) {
    fluid_synth_t* synth = parts_->synth;
    // Clears sounding notes and controllers, so nothing from an earlier render rings into this
    // one.
    fluid_synth_system_reset(synth);
    std::vector<int> numbers;
    int melodic = 0;
    for (const ChannelSetup& setup : channels) {
        // Only melodic entries use up a channel; the sixteenth of them is refused. Drum entries
        // all share the one drum channel.
        if (!setup.drums && melodic == channelCount) throw std::runtime_error("more tracks than channels");
        int channel = setup.drums ? drumChannel : midiChannel(melodic++);
        numbers.push_back(channel);
        // FluidSynth keeps percussion in bank 128. Melodic programs are counted from 1 in the
        // setup but from 0 in the synth, so program 1 becomes 0.
        int bank = setup.drums ? 128 : 0;
        int program = setup.drums ? 0 : setup.program - 1;
        if (fluid_synth_program_select(synth, channel, parts_->font, bank, program) != FLUID_OK)
            throw std::runtime_error(fmt::format("the sound font has no program {}", setup.program));
        fluid_synth_cc(synth, channel, ccVolume, setup.volume);
        // Centre 0 becomes the controller's 64, and a pan of 64 would give 128, which is cut to
        // 127.
        fluid_synth_cc(synth, channel, ccPan, std::clamp(setup.pan + 64, 0, 127));
        fluid_synth_cc(synth, channel, ccReverb, setup.reverb);
        fluid_synth_cc(synth, channel, ccChorus, setup.chorus);
    }
    // A key let go and struck again on the same frame must be let go first.
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        // Releases sort ahead of strikes on the same frame. The other way round, the release would
        // end the note just struck.
        return (a.velocity == 0) > (b.velocity == 0);
    });
    Signal out;
    out.resize(frames);
    size_t done = 0;
    // A note sounds from the synth's next block on, so at most one block late, the same for every note.
    auto renderTo = [&](size_t end) {
        // Several events on one frame render nothing between them, so a chord starts together.
        if (end <= done) return;
        fluid_synth_write_float(synth, int(end - done), out.left.data() + done, 0, 1, out.right.data() + done, 0, 1);
        done = end;
    };
    for (const NoteEvent& event : events) {
        renderTo(std::min(event.frame, frames));
        // Events are in order by now, so the first one at or past the end means that the rest can
        // be dropped too.
        if (event.frame >= frames) break;
        // An event names its channel by position in the setup list, and a position outside it
        // throws std::out_of_range.
        int channel = numbers.at(size_t(event.channel));
        if (event.velocity > 0)
            fluid_synth_noteon(synth, channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(synth, channel, event.key);
    }
    // Renders what follows the last event, such as ringing notes; without any events this is the
    // whole length.
    renderTo(frames);
    return out;
}

}  // namespace sound
