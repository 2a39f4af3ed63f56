#pragma once

#include <cstdint>
#include <string_view>

/// An effect is the file `sound/<name>.wav`. Music is `music/<name>.ogg`, and is streamed.
struct Sound {
    std::string_view name;
    bool is_music = false;
};

/// One playing of a sound. Every call on a voice that has ended, or on `Voice::None`, does nothing.
enum class Voice : std::uint64_t { None };

struct Playback {
    int priority = 1; ///< When voices run out, the lowest gives way. Music never does.
    bool loop = false;
    double gain = 1;
    double pitch = 1;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual Voice play(const Sound& sound, const Playback& playback = {}) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void stop(const Sound& sound) = 0;
    virtual void stop_all() = 0;

    virtual bool is_playing(Voice voice) const = 0;
    virtual bool is_playing(const Sound& sound) const = 0;

    /// Moves the voice's gain to `gain` over `milliseconds`.
    virtual void fade(Voice voice, double gain, double milliseconds) = 0;

    /// A factor on every voice of the sound, now and later.
    virtual void set_gain(const Sound& sound, double gain) = 0;
};
