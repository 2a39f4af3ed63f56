#pragma once

#include "playtest/options.hpp"

// Each prints its figures, and says whether the game came up to the mark.

bool run_bench(const Options& options);
bool run_campaign(const Options& options);
bool run_shots(const Options& options);
bool run_monkey(const Options& options);
bool run_saves(const Options& options);
