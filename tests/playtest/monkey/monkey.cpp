// Random gestures, mixed with sensible play that shows whether the game can still go on.

#include "battlefield/turn_controller.hpp"
#include "campaign/level_order.hpp"
#include "core/game_info.hpp"
#include "core/rooms.hpp"
#include "playtest/child_process.hpp"
#include "playtest/invariants.hpp"
#include "playtest/monkey/gestures.hpp"
#include "playtest/monkey/screen.hpp"
#include "playtest/player/scripted_player.hpp"
#include "playtest/random_campaign.hpp"
#include "playtest/subcommands.hpp"
#include "units/carriers/enemy_carrier.hpp"

#include <iostream>

namespace {

/// After so many the next seed takes over with a new save, so that any fault can be repeated in moments.
constexpr long long frames_a_seed = 15'000;

/// Frames of sensible play in one screen mode or one round, after which it counts as a dead end.
constexpr long long patience = 6'000;

constexpr int stretches_a_relaunch = 20;
constexpr int stretches_a_wound = 5;

/// What has been played, in frames.
struct Tally {
    long long frames = 0;
    long long random_frames = 0;
    std::array<long long, screen_names.size()> on_screen{};
    std::array<long long, Levels_Array_i> in_level{};
};

/// Changes when the player has moved on.
struct Milestone {
    explicit Milestone(const Game& game) : room(&game.room()), mode(game.mode())
    {
        if (const auto* const turns = game.first<obj_Turn_Controller>()) {
            round = turns->Round_Number;
        }
    }

    bool operator==(const Milestone&) const = default;

    const Room* room;
    Screen_Mode mode;
    int round = 0;
};

/// The game of one seed. The seeds take the levels in turn; the first level's starts with no save.
class Monkey {
public:
    Monkey(std::uint64_t seed, Tally& tally)
        : tally(tally), random(~seed), difficulty(one_in(random, 3) ? DIFFICULTY_HARD : DIFFICULTY_EASY),
          rig({.seed = seed}), player(rig, difficulty)
    {
        if (const Level_Kind level = level_at(static_cast<int>(seed % Levels_Array_i) + 1);
            level != first_level) {
            save_random_campaign(rig, random, level, difficulty);
        }
        player.takes_any_level = true;
        rig.after_each_frame = [this] { watch_frame(); };
    }

    void play(long long frames)
    {
        const long long end = tally.frames + frames;
        // Or the touches on the chart would mostly pick another level than the seed's.
        if (!one_in(random, 4)) {
            play_until([this] { return rig.game().mode() == Screen_Mode::Setup; });
        }
        while (tally.frames < end) {
            relaunch_now_and_then();
            play_at_random();
            relaunch_now_and_then();
            wound_now_and_then();
            play_sensibly();
        }
    }

private:
    void watch_frame()
    {
        const Game& game = rig.game();
        ++tally.frames;
        check_invariants(game);
        const Screen screen = screen_shown(game);
        screen_changes += std::exchange(last_screen, screen) != screen ? 1 : 0;
        ++tally.on_screen.at(static_cast<std::size_t>(screen));
        if (game.mode() == Screen_Mode::Battle) {
            ++tally.in_level.at(scr_Levels_Array_Lookup(game.info().g_Current_Level) - 1);
        }
    }

    /// Seldom in a battle, which would then never come to its end.
    void relaunch_now_and_then()
    {
        if (one_in(random, rig.game().mode() == Screen_Mode::Battle ? 10 * stretches_a_relaunch
                                                                    : stretches_a_relaunch)) {
            rig.relaunch();
        }
    }

    /// The one short cut: play as poor as this would hardly ever sink a late enemy, or see the win screen.
    void wound_now_and_then()
    {
        auto* const enemy = rig.game().first<obj_AI_Carrier>();
        if (enemy != nullptr && one_in(random, stretches_a_wound)) {
            enemy->HP = std::min(enemy->HP, 1.0);
        }
    }

    void play_at_random()
    {
        const long long start = tally.frames;
        for (int gestures = random.integer(1, random.choose({10, 60, 150})); gestures > 0; --gestures) {
            make_random_gesture(rig, random);
        }
        tally.random_frames += tally.frames - start;
    }

    /// Moves on, and stops just as a screen comes up: that is where a stray touch does most harm.
    void play_sensibly()
    {
        const Milestone start(rig.game());
        play_until([&] { return Milestone(rig.game()) != start; });
        for (int screens = random.integer(0, 4); screens > 0; --screens) {
            const int changes = screen_changes;
            play_until([&] { return screen_changes != changes; });
        }
    }

    void play_until(const std::function<bool()>& done)
    {
        for (const long long limit = tally.frames + patience; !done(); player.act()) {
            if (tally.frames > limit) {
                throw std::runtime_error(std::string("dead end: ") +
                                         screen_names.at(static_cast<std::size_t>(last_screen)) + " in " +
                                         std::string(rig.game().room().name));
            }
        }
    }

    Tally& tally;
    Random random;
    Difficulty_Level difficulty;
    Game_Rig rig;
    Scripted_Player player;
    Screen last_screen = Screen::Hand_Over;
    int screen_changes = 0;
};

void print(const Tally& tally)
{
    std::cout << "frames by screen:";
    for (std::size_t screen = 0; screen < screen_names.size(); ++screen) {
        std::cout << (screen == 0 ? " " : ", ") << screen_names.at(screen) << ' '
                  << tally.on_screen.at(screen);
    }
    std::cout << "\nframes of battle by level:";
    for (int position = 1; position <= Levels_Array_i; ++position) {
        std::cout << (position == 1 ? " " : ", ") << battle_room(level_at(position)).name << ' '
                  << tally.in_level.at(position - 1);
    }
    std::cout << '\n' << tally.frames << " frames, " << tally.random_frames << " of them at random\n";
}

} // namespace

bool run_monkey(const Options& options)
{
    const long long first_seed = options.number("--seed", 1);
    const long long frames = options.number("--frames", Levels_Array_i * frames_a_seed);
    auto& tally = share_with_children<Tally>();
    int failures = 0;
    long long seed = first_seed;
    for (; tally.frames < frames; ++seed) {
        const long long start = tally.frames;
        const Child_Process outing([&] {
            Monkey(seed, tally).play(std::min(frames_a_seed, frames - start));
            return true;
        });
        if (!outing.wait()) {
            std::cout << "FAILED: seed " << seed << ", frame " << tally.frames - start << '\n';
            ++failures;
            if (tally.frames == start) {
                return false;
            }
        }
    }
    print(tally);
    std::cout << seed - first_seed << " seeds, " << failures << " failed\n";
    return failures == 0;
}
