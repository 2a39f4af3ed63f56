#include "platform/desktop/sound_source.hpp"

#include <AL/alext.h>

#include <algorithm>

namespace {

/// With all buffers, about a second of music is read ahead: more than any frame should take.
constexpr sf_count_t frames_to_a_buffer = 8192;

/// OpenAL puts a mono effect on each speaker at this level. Music goes to them directly, and is brought down
/// as far, so that the two keep the balance they were mastered with.
constexpr double centre_level = 0.6;

} // namespace

Sound_Source::Sound_Source(const Playback& playback)
{
    alGenSources(1, &source);
    alSourcef(source, AL_PITCH, static_cast<float>(playback.pitch));
}

Sound_Source::Sound_Source(const Sound_Buffer& effect, const Playback& playback) : Sound_Source(playback)
{
    alSourcei(source, AL_BUFFER, static_cast<ALint>(effect.id()));
    alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
}

Sound_Source::Sound_Source(const std::string& music_path, const Playback& playback) : Sound_Source(playback)
{
    stream = std::make_unique<Stream>(music_path, playback.loop);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    for (const Sound_Buffer& buffer : stream->buffers) {
        queue_next(buffer.id());
    }
}

Sound_Source::~Sound_Source()
{
    alSourceStop(source);
    alDeleteSources(1, &source);
}

void Sound_Source::start()
{
    alSourcePlay(source);
}

void Sound_Source::set_gain(double gain)
{
    alSourcef(source, AL_GAIN, static_cast<float>(std::max(gain, 0.0) * (stream ? centre_level : 1)));
}

bool Sound_Source::is_playing() const
{
    return (stream && stream->has_more) || property(AL_SOURCE_STATE) == AL_PLAYING;
}

void Sound_Source::feed()
{
    if (!stream || !stream->has_more) {
        return;
    }
    // After a long stall the source has run dry and stopped. That is asked first: were it to stop only while
    // being fed, starting it would repeat what is still queued.
    const bool ran_dry = property(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint heard = property(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queue_next(buffer);
    }
    if (ran_dry) {
        start();
    }
}

void Sound_Source::queue_next(ALuint buffer)
{
    stream->has_more = stream->file.read_into(buffer, frames_to_a_buffer, stream->loops);
    if (stream->has_more) {
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

ALint Sound_Source::property(ALenum name) const
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}
