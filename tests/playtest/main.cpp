/*
 * Hands the command line to the subcommand named by its first word. One table serves both to find
 * the function to run and to print the usage, so a new entry there is all that main needs. The
 * outcome becomes the exit status, with one value kept for a wrong command line.
 */
#include "playtest/subcommands.hpp"

#include <array>
#include <cstdlib>
#include <iostream>

namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped command from a failed run.
constexpr int bad_usage = 2;

struct Subcommand {
    std::string_view name;
    std::string_view usage;
    bool (*run)(const Options&);
};

constexpr auto subcommands = std::to_array<Subcommand>({
    {.name = "bench", .usage = "[--only steps|pictures|window|memory]", .run = run_bench},
    {.name = "campaign", .usage = "[--difficulty easy|hard] [--seed N]", .run = run_campaign},
    {.name = "shots", .usage = "DIR [--only CHAPTER]", .run = run_shots},
    {.name = "monkey", .usage = "[--seed N] [--frames N]", .run = run_monkey},
    {.name = "saves", .usage = "[--seed N] [--interruptions N] [--mutations N]", .run = run_saves},
});

bool run(std::span<char* const> words)
{
    for (const Subcommand& subcommand : subcommands) {
        if (!words.empty() && subcommand.name == words.front()) {
            // The name is cut off first: from "monkey --seed 3", Options gets "--seed 3".
            return subcommand.run(Options(words.subspan(1), subcommand.usage));
        }
    }
    throw Usage_Error("name one of the subcommands");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Usage_Error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        for (const Subcommand& subcommand : subcommands) {
            std::cerr << "  playtest " << subcommand.name << ' ' << subcommand.usage << '\n';
        }
        return bad_usage;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
