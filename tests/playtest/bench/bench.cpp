// Measures the game's speed and memory against their targets. Meant for a release build on an idle machine.

#include "playtest/bench/bench.hpp"

#include "playtest/subcommands.hpp"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>

namespace {

struct Chapter {
    std::string_view name;
    void (*measure)(Scorecard&);
};

/// The window comes first, so that its start finds nothing loaded, and the pictures last: their driver stays.
constexpr auto chapters = std::to_array<Chapter>({
    {.name = "window", .measure = measure_window},
    {.name = "memory", .measure = measure_memory},
    {.name = "steps", .measure = measure_steps},
    {.name = "pictures", .measure = measure_pictures},
});

void print_figure(std::string_view what, double figure, std::string_view unit)
{
    std::cout << "  " << std::left << std::setw(56) << what << std::right << std::fixed
              << std::setprecision(2) << std::setw(9) << figure << ' ' << std::left << std::setw(6) << unit;
}

/// Becomes the same benchmark on a virtual display that has room for the window at its full size.
[[noreturn]] void start_again_with_display(const std::string& only)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    execlp("xvfb-run", "xvfb-run", "--auto-servernum", "--server-args", "-screen 0 1000x1500x24 -noreset",
           program.c_str(), "bench", "--only", only.c_str(), nullptr);
    throw std::runtime_error("the benchmark needs a display, or xvfb-run");
}

} // namespace

void Scorecard::at_least(std::string_view what, double figure, double target, std::string_view unit)
{
    print_figure(what, figure, unit);
    judge(figure >= target, "at least", target);
}

void Scorecard::at_most(std::string_view what, double figure, double target, std::string_view unit)
{
    print_figure(what, figure, unit);
    judge(figure <= target, "at most", target);
}

void Scorecard::note(std::string_view what, double figure, std::string_view unit)
{
    print_figure(what, figure, unit);
    std::cout << std::endl;
}

void Scorecard::judge(bool met, std::string_view bound, double target)
{
    misses += met ? 0 : 1;
    std::cout << (met ? "met:    " : "MISSED: ") << bound << ' ' << std::defaultfloat << std::setprecision(4)
              << target << std::endl;
}

bool run_bench(const Options& options)
{
    const std::vector<Chapter> wanted = options.chosen(chapters);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        start_again_with_display(options.text("--only"));
    }
    Scorecard card;
    for (const Chapter& chapter : wanted) {
        std::cout << chapter.name << std::endl;
        chapter.measure(card);
    }
    return card.all_met();
}
