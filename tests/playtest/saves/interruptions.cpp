// A save that is cut short must leave the old campaign or the new one.

#include "hub/saves/campaign_save.hpp"
#include "hub/saves/save_format.hpp"
#include "playtest/child_process.hpp"
#include "playtest/saves/trials.hpp"
#include "support/game_rig.hpp"

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto patience = 60s;

/// A game that saves the samples one after the other, round and round, each over the one before.
class Saving_Game {
public:
    explicit Saving_Game(const Sample_Saves& samples)
    {
        for (const std::string& sample : samples) {
            rig.files.write(save_name, sample);
            campaigns.push_back(load());
        }
        rig.files.write(save_name, samples.front());
    }

    bool save(std::size_t number)
    {
        read_campaign(rig.game(), campaigns[number % campaigns.size()]);
        return scr_Save_Game(rig.game());
    }

    /// Whether the game, started again, goes on with that campaign.
    bool loads(std::size_t number) { return load() == campaigns[number % campaigns.size()]; }

private:
    Ini load()
    {
        rig.relaunch();
        rig.load_game();
        Ini campaign;
        write_campaign(rig.game(), campaign);
        return campaign;
    }

    Game_Rig rig;
    std::vector<Ini> campaigns;
};

struct Outcomes {
    long long old_campaign = 0;
    long long new_campaign = 0;

    bool report(const char* trial, long long trials) const
    {
        const long long wrong = trials - old_campaign - new_campaign;
        std::cout << trials << ' ' << trial << ": " << old_campaign << " left the old campaign, "
                  << new_campaign << " the new, " << wrong << " failed\n";
        return wrong == 0;
    }
};

/// From now on this process can write no file beyond that size, and its complaints go unheard.
void fill_disk(rlim_t bytes_left)
{
    const rlimit limit{bytes_left, bytes_left};
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || std::freopen("/dev/null", "w", stderr) == nullptr ||
        setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("cannot limit the size of files");
    }
}

} // namespace

bool kill_while_saving(const Sample_Saves& samples, Random& random, long long trials)
{
    Saving_Game game(samples);
    auto& last_saved = share_with_children<std::atomic<std::size_t>>();
    Outcomes outcomes;
    for (long long trial = 0; trial < trials; ++trial) {
        const std::size_t saved_before = last_saved;
        const Child_Process saver([&] {
            while (game.save(last_saved + 1)) {
                ++last_saved;
            }
            return false;
        });
        // Its first save shows how long one takes on this disk, so the kill can fall anywhere in the next
        // ones.
        const Clock::time_point start = Clock::now();
        while (last_saved == saved_before && Clock::now() < start + patience) {
            std::this_thread::sleep_for(100us);
        }
        std::this_thread::sleep_for((Clock::now() - start) * random.real(0, 2));
        saver.kill();
        saver.wait();
        if (last_saved == saved_before) {
            throw std::runtime_error("the game does not save at all");
        }
        if (game.loads(last_saved)) {
            ++outcomes.old_campaign;
        } else if (game.loads(last_saved + 1)) {
            ++outcomes.new_campaign;
            ++last_saved;
        }
    }
    return outcomes.report("kills", trials);
}

bool save_to_full_disk(const Sample_Saves& samples, Random& random, long long trials)
{
    Saving_Game game(samples);
    bool& claims_success = share_with_children<bool>();
    std::size_t last_saved = 0;
    Outcomes outcomes;
    for (long long trial = 0; trial < trials; ++trial) {
        // Now and then the room is just enough.
        const rlim_t bytes_left = random.next() % (samples.back().size() * 11 / 10);
        const Child_Process saver([&] {
            fill_disk(bytes_left);
            claims_success = game.save(last_saved + 1);
            return true;
        });
        const bool survived = saver.wait();
        last_saved += claims_success ? 1 : 0;
        if (survived && game.loads(last_saved)) {
            ++(claims_success ? outcomes.new_campaign : outcomes.old_campaign);
        }
    }
    return outcomes.report("saves to a full disk", trials);
}
