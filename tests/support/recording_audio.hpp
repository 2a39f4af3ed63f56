#pragma once

#include "platform/audio.hpp"

#include <map>
#include <vector>

/// Remembers what was played. A sound that does not loop counts as playing for a second's worth of frames.
class Recording_Audio : public Audio {
public:
    struct Playing {
        Voice voice;
        const Sound* sound;
        Playback playback;
        int age = 0;
    };

    std::vector<Playing> playing;

    int times_played(const Sound& sound) const;
    void pass_frame();

    Voice play(const Sound& sound, const Playback& playback) override;
    void stop(Voice voice) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    bool is_playing(Voice voice) const override;
    bool is_playing(const Sound& sound) const override;
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_gain(const Sound& /*sound*/, double /*gain*/) override {}

private:
    std::map<const Sound*, int> play_counts;
    std::uint64_t voices_started = 0;
};
