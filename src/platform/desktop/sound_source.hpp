#pragma once

#include "platform/audio.hpp"
#include "platform/desktop/sound_file.hpp"

#include <array>
#include <memory>
#include <string>

/// An OpenAL source that plays one effect or streams one piece of music, and falls silent when it goes.
class Sound_Source {
public:
    /// The buffer must outlive the source.
    Sound_Source(const Sound_Buffer& effect, const Playback& playback);
    Sound_Source(const std::string& music_path, const Playback& playback);
    Sound_Source(const Sound_Source&) = delete;
    Sound_Source& operator=(const Sound_Source&) = delete;
    ~Sound_Source();

    void start();
    void set_gain(double gain);
    bool is_playing() const;

    /// Reads music ahead in place of what has been heard.
    void feed();

private:
    struct Stream {
        Stream(const std::string& path, bool loops) : file(path), loops(loops) {}

        Sound_File file;
        bool loops;
        bool has_more = true;
        std::array<Sound_Buffer, 6> buffers{};
    };

    explicit Sound_Source(const Playback& playback);

    void queue_next(ALuint buffer);
    ALint property(ALenum name) const;

    ALuint source = 0;
    std::unique_ptr<Stream> stream;
};
