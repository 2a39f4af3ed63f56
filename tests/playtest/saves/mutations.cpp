// Whatever a save holds, the game must load it and let the player go on.

#include "playtest/child_process.hpp"
#include "playtest/invariants.hpp"
#include "playtest/player/scripted_player.hpp"
#include "playtest/random_campaign.hpp"
#include "playtest/saves/trials.hpp"

#include <algorithm>
#include <iostream>

namespace {

// Counted in frames since the game was launched. A run that has still not reached a battle by then
// counts as a dead end.
constexpr std::uint64_t patience = 6'000;
// Sharing one process among many trials saves starting one for each. When a trial fails, the rest
// of its batch passes to a new process.
constexpr long long trials_a_process = 50;

constexpr std::array plausible_values{"0",  "1",    "2",          "3",         "4",  "15",
                                      "21", "9999", "Battleship", "Destroyer", "SAM"};
constexpr std::array wild_values{"",      "-1",  "0.5",  "22",   "255",  "2147483647", "-2147483649", "1e308",
                                 "1e999", "nan", "-inf", "0x10", "%s%n", "\"",         "[Ships]"};

// The end of the text counts as a place too: ten characters give 0 to 10. It also keeps the
// divisor above zero when an earlier change has emptied the text.
std::size_t any_place(const std::string& text, Random& random)
{
    return random.next() % (text.size() + 1);
}

void change_value(std::string& text, Random& random)
{
    // Takes the first equals sign at or after a random place. If none follows, the text stays as
    // it is.
    const std::size_t sign = text.find('=', any_place(text, random));
    if (sign != std::string::npos) {
        const char* const value =
            one_in(random, 2) ? random.pick(plausible_values) : random.pick(wild_values);
        // In "Oil=50" the sign is at 3 and the line ends at 6, so two characters go. On a last
        // line without a line break the count becomes huge, and replace stops at the end of the
        // text.
        text.replace(sign + 1, text.find('\n', sign) - sign - 1, value);
    }
}

void change_byte(std::string& text, Random& random)
{
    const std::size_t place = any_place(text, random);
    // At the very end there is no byte to replace, so this appends one.
    text.replace(place, 1, 1, static_cast<char>(random.next()));
}

void drop_passage(std::string& text, Random& random)
{
    const std::size_t place = any_place(text, random);
    text.erase(place, random.integer(1, 200));
}

void repeat_passage(std::string& text, Random& random)
{
    const std::size_t place = any_place(text, random);
    const std::string passage = text.substr(place, random.integer(1, 200));
    text.insert(any_place(text, random), passage);
}

void cut_short(std::string& text, Random& random)
{
    // The place is at most the present size, so this cannot lengthen the text.
    text.resize(any_place(text, random));
}

std::string mutated(std::string text, Random& random)
{
    // The upper bound is drawn first, so lightly damaged saves turn up as often as heavily damaged
    // ones.
    for (int values = random.integer(1, random.choose({3, 30, 300})); values > 0; --values) {
        change_value(text, random);
    }
    for (int wounds = random.integer(0, 3); wounds > 0; --wounds) {
        // Repeated entries are weights: cutting short has one chance in seven, the other three
        // have two each. A cut can throw away most of the save and the earlier changes with it.
        random.choose({change_byte, change_byte, drop_passage, drop_passage, repeat_passage, repeat_passage,
                       cut_short})(text, random);
    }
    return text;
}

/// From the title screen through Mission Control and a setup, until the battle begins.
void play_on_from(const std::string& save, std::uint64_t seed)
{
    Game_Rig rig({.seed = seed});
    rig.files.write(save_name, save);
    rig.after_each_frame = [&] { check_invariants(rig.game()); };
    Scripted_Player player(rig);
    player.takes_any_level = true;
    while (rig.game().mode() != Screen_Mode::Battle) {
        if (rig.game().frame_count() > patience) {
            throw std::runtime_error("dead end in " + std::string(rig.game().room().name));
        }
        player.act();
    }
}

} // namespace

bool play_mutated_saves(const Sample_Saves& samples, Random& random, long long trials)
{
    const std::uint64_t first_seed = random.next();
    // A save depends on nothing but the samples, the first seed and the trial's number, so a child
    // process can make it for itself, whichever batch the trial falls in.
    const auto save_for = [&](long long trial) {
        Random damage(first_seed + trial);
        return mutated(damage.pick(samples), damage);
    };
    // Lives in shared memory, so that the parent can see how far a child came before it died.
    auto& trial = share_with_children<long long>();
    int failures = 0;
    while (trial < trials) {
        const Child_Process batch([&] {
            // The counter moves on after a trial has passed, so on a failure it still points at
            // the culprit. With 120 trials and a failure at index 57, the parent reports save 58
            // and the next batch runs from index 58 up to 108.
            for (const long long end = std::min(trials, trial + trials_a_process); trial < end; ++trial) {
                play_on_from(save_for(trial), trial);
            }
            return true;
        });
        if (!batch.wait()) {
            std::cout << "FAILED: mutated save " << ++trial << '\n';
            ++failures;
        }
    }
    std::cout << trials << " mutated saves played on into a battle, " << failures << " failed\n";
    return failures == 0;
}
