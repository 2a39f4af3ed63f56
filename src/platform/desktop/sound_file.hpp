#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <memory>
#include <string>

/// An OpenAL buffer. No source may still hold it when it goes.
class Sound_Buffer {
public:
    Sound_Buffer() { alGenBuffers(1, &name); }
    Sound_Buffer(const Sound_Buffer&) = delete;
    Sound_Buffer& operator=(const Sound_Buffer&) = delete;
    ~Sound_Buffer() { alDeleteBuffers(1, &name); }

    ALuint id() const { return name; }

private:
    ALuint name = 0;
};

/// A mono or stereo sound file, read from start to end.
class Sound_File {
public:
    /// Throws if it cannot be read.
    explicit Sound_File(const std::string& path);

    sf_count_t length() const { return info.frames; }

    /// Fills the buffer with up to `frames` more, and tells whether there were any. A file that loops goes
    /// straight on from its end to its start.
    bool read_into(ALuint buffer, sf_count_t frames, bool loop);

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };

    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> file;
};
