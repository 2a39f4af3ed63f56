/*
 * Keeps books on sounds in place of playing them. A call to play adds an entry to the playing list
 * and raises a count for that sound, while stopping and the passing of frames take entries off the
 * list. The counts are left alone by both, so times_played covers the recorder's whole life and
 * is_playing covers the present.
 */
#include "support/recording_audio.hpp"

#include <algorithm>

namespace {

constexpr int frames_a_sound_lasts = 30;

} // namespace

int Recording_Audio::times_played(const Sound& sound) const
{
    const auto found = play_counts.find(&sound);
    return found == play_counts.end() ? 0 : found->second;
}

void Recording_Audio::pass_frame()
{
    for (Playing& entry : playing) {
        ++entry.age;
    }
    // A sound whose play is followed by 30 calls of pass_frame is dropped in the 30th. A looping
    // one stays until it is stopped.
    std::erase_if(playing, [](const Playing& entry) {
        return !entry.playback.loop && entry.age >= frames_a_sound_lasts;
    });
}

Voice Recording_Audio::play(const Sound& sound, const Playback& playback)
{
    ++play_counts[&sound];
    // The counter is raised before use, so voices are numbered from 1 and no number is given
    // twice.
    playing.push_back({Voice{++voices_started}, &sound, playback});
    return playing.back().voice;
}

void Recording_Audio::stop(Voice voice)
{
    std::erase_if(playing, [voice](const Playing& entry) { return entry.voice == voice; });
}

void Recording_Audio::stop(const Sound& sound)
{
    std::erase_if(playing, [&sound](const Playing& entry) { return entry.sound == &sound; });
}

void Recording_Audio::stop_all()
{
    playing.clear();
}

bool Recording_Audio::is_playing(Voice voice) const
{
    return std::ranges::find(playing, voice, &Playing::voice) != playing.end();
}

bool Recording_Audio::is_playing(const Sound& sound) const
{
    return std::ranges::find(playing, &sound, &Playing::sound) != playing.end();
}

void Recording_Audio::fade(Voice voice, double gain, double /*milliseconds*/)
{
    // The new gain applies at once, whatever the duration. A voice that has already ended is
    // ignored.
    if (const auto found = std::ranges::find(playing, voice, &Playing::voice); found != playing.end()) {
        found->playback.gain = gain;
    }
}
