#pragma once

#include "platform/audio.hpp"
#include "platform/desktop/asset_folder.hpp"
#include "platform/desktop/sound_source.hpp"

#include <AL/alc.h>

#include <chrono>
#include <map>
#include <memory>

/// The audio that is heard. With no device it says so once, and then no sound ever starts.
class Openal_Audio final : public Audio {
public:
    explicit Openal_Audio(Asset_Folder assets);

    /// Keeps music and fades going. To be called every frame.
    void update();

    Voice play(const Sound& sound, const Playback& playback) override;
    void stop(Voice voice) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    bool is_playing(Voice voice) const override;
    bool is_playing(const Sound& sound) const override;
    void fade(Voice voice, double gain, double milliseconds) override;
    void set_gain(const Sound& sound, double gain) override;

private:
    using Clock = std::chrono::steady_clock;

    /// A gain on its way from one value to another, or there already.
    struct Fade {
        double from = 1;
        double to = 1;
        Clock::time_point start;
        double milliseconds = 0;

        double gain_now() const;
    };

    struct Playing {
        const Sound* sound;
        Playback playback;
        Fade fade;
        std::unique_ptr<Sound_Source> source;
    };

    struct Closer {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    void open_device();
    void forget_ended_voices();
    bool make_room_for(int priority);
    const Sound_Buffer& buffer_of(const Sound& effect);
    void apply_gain(const Playing& playing) const;

    Asset_Folder assets;
    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
    std::map<const Sound*, Sound_Buffer> effects;
    std::map<const Sound*, double> sound_gains;
    std::map<Voice, Playing> voices; ///< The oldest first.
    std::uint64_t voices_started = 0;
};
