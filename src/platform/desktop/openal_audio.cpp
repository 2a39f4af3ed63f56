/*
 * Plays effects and music through OpenAL and keeps a table of the voices in play. `play` adds a
 * voice with its own source and fade, `update` drops the ended ones, feeds the others and moves
 * their fades on, and stopping a voice erases it. The gain that is heard is the fade's value times
 * a factor for the sound, joined in `apply_gain`. Without a context `play` adds nothing, so the
 * table stays empty and the other calls find no voice to act on.
 */
#include "platform/desktop/openal_audio.hpp"

#include "platform/desktop/muted_stderr.hpp"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

constexpr std::size_t most_voices = 64;

} // namespace

// A fade from 1 to 0 over 200 milliseconds stands at 0.75 after 50. With a length of 0 the target
// holds at once, and nothing is divided by it.
double Openal_Audio::Fade::gain_now() const
{
    const double passed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return passed < milliseconds ? std::lerp(from, to, passed / milliseconds) : to;
}

void Openal_Audio::Closer::operator()(ALCdevice* device) const
{
    alcCloseDevice(device);
}

// The context is released before it is destroyed, since a current one may not be. Members go in
// reverse order, so voices and buffers are gone by now and the device closes afterwards.
void Openal_Audio::Closer::operator()(ALCcontext* context) const
{
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

Openal_Audio::Openal_Audio(Asset_Folder assets) : assets(std::move(assets))
{
    open_device();
    if (!context) {
        std::fputs("No audio device: playing without sound.\n", stderr);
    }
}

void Openal_Audio::update()
{
    forget_ended_voices();
    for (const auto& [voice, playing] : voices) {
        playing.source->feed();
        apply_gain(playing);
    }
}

Voice Openal_Audio::play(const Sound& sound, const Playback& playback)
{
    // Only effects have to find room; music is let in even when the table is full.
    if (!context || (!sound.is_music && !make_room_for(playback.priority))) {
        return Voice::None;
    }
    Playing playing{.sound = &sound,
                    .playback = playback,
                    .fade = {.to = playback.gain},
                    .source = sound.is_music ? std::make_unique<Sound_Source>(assets.path_of(sound), playback)
                                             : std::make_unique<Sound_Source>(buffer_of(sound), playback)};
    // The gain is set before the start, so that the first moment is not heard at another volume.
    apply_gain(playing);
    playing.source->start();
    // Numbers begin at 1 because 0 is `Voice::None`, and as they only rise, the map stays sorted
    // by age.
    return voices.emplace(Voice{++voices_started}, std::move(playing)).first->first;
}

void Openal_Audio::stop(Voice voice)
{
    voices.erase(voice);
}

void Openal_Audio::stop(const Sound& sound)
{
    // Sounds are told apart by address and not by name, so callers must pass the very object they
    // played.
    std::erase_if(voices, [&sound](const auto& item) { return item.second.sound == &sound; });
}

void Openal_Audio::stop_all()
{
    voices.clear();
}

bool Openal_Audio::is_playing(Voice voice) const
{
    const auto found = voices.find(voice);
    return found != voices.end() && found->second.source->is_playing();
}

bool Openal_Audio::is_playing(const Sound& sound) const
{
    return std::ranges::any_of(voices, [&sound](const auto& item) {
        return item.second.sound == &sound && item.second.source->is_playing();
    });
}

void Openal_Audio::fade(Voice voice, double gain, double milliseconds)
{
    if (const auto found = voices.find(voice); found != voices.end()) {
        Playing& playing = found->second;
        // The new fade sets out from the gain reached so far, so that breaking into another makes
        // no jump: a fade from 1 to 0 cut off halfway goes on from 0.5.
        playing.fade = {playing.fade.gain_now(), gain, Clock::now(), milliseconds};
        apply_gain(playing);
    }
}

void Openal_Audio::set_gain(const Sound& sound, double gain)
{
    sound_gains[&sound] = gain;
    for (const auto& [voice, playing] : voices) {
        if (playing.sound == &sound) {
            apply_gain(playing);
        }
    }
}

void Openal_Audio::open_device()
{
    const Muted_Stderr muted;
    device.reset(alcOpenDevice(nullptr));
    if (!device) {
        return;
    }
    // The limiter keeps a broadside from clipping. Nothing here has a place in space, so no headphone filter.
    constexpr std::array<ALCint, 7> wishes{
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_STEREO_SOURCES, 16, 0};
    context.reset(alcCreateContext(device.get(), wishes.data()));
    alcMakeContextCurrent(context.get());
}

void Openal_Audio::forget_ended_voices()
{
    std::erase_if(voices, [](const auto& item) { return !item.second.source->is_playing(); });
}

// Among effects of one priority the oldest gives way, having least left to say, and a loop only as a last
// resort.
bool Openal_Audio::make_room_for(int priority)
{
    if (voices.size() < most_voices) {
        return true;
    }
    // The tuple puts effects before music, then low priorities before high ones, then single
    // playings before loops. Among equals `min_element` takes the first, which has the lowest
    // number.
    const auto weakest = std::ranges::min_element(voices, {}, [](const auto& item) {
        const Playing& playing = item.second;
        return std::tuple(playing.sound->is_music, playing.playback.priority, playing.playback.loop);
    });
    // If the weakest is music, there are no effects left to remove. Equal priority is enough to
    // push a voice out: a newcomer of priority 1 replaces another 1, but not a 2.
    if (weakest->second.sound->is_music || weakest->second.playback.priority > priority) {
        return false;
    }
    voices.erase(weakest);
    return true;
}

const Sound_Buffer& Openal_Audio::buffer_of(const Sound& effect)
{
    // An effect is read from its file when first played and then kept. The map does not move its
    // entries, so the returned reference outlasts later additions.
    const auto [loaded, is_new] = effects.try_emplace(&effect);
    if (is_new) {
        Sound_File file(assets.path_of(effect));
        file.read_into(loaded->second.id(), file.length(), false);
    }
    return loaded->second;
}

void Openal_Audio::apply_gain(const Playing& playing) const
{
    const auto sound_gain = sound_gains.find(playing.sound);
    // A sound with no factor set counts as 1.
    playing.source->set_gain(playing.fade.gain_now() *
                             (sound_gain == sound_gains.end() ? 1 : sound_gain->second));
}
