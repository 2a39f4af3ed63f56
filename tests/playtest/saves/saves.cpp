// Saves under fire: cut short while they are written, and damaged before they are read.

#include "playtest/random_campaign.hpp"
#include "playtest/saves/trials.hpp"
#include "playtest/subcommands.hpp"

namespace {

/// One for each level after the tutorial.
Sample_Saves make_samples(Random& random)
{
    Sample_Saves samples;
    for (int position = 2; position <= Levels_Array_i; ++position) {
        Game_Rig rig;
        save_random_campaign(rig, random, level_at(position), DIFFICULTY_EASY);
        samples.push_back(rig.files.read(save_name));
    }
    return samples;
}

} // namespace

bool run_saves(const Options& options)
{
    Random random(options.number("--seed", 1));
    const long long interruptions = options.number("--interruptions", 500);
    const long long mutations = options.number("--mutations", 10'000);
    const Sample_Saves samples = make_samples(random);
    const bool outlives_kills = kill_while_saving(samples, random, interruptions);
    const bool outlives_full_disk = save_to_full_disk(samples, random, interruptions);
    return play_mutated_saves(samples, random, mutations) && outlives_kills && outlives_full_disk;
}
