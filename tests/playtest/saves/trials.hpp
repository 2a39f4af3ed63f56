#pragma once

#include "platform/random.hpp"

#include <string>
#include <vector>

inline constexpr const char* save_name = "EasyJ.ini";

/// The texts of saves that the game has written, no two alike.
using Sample_Saves = std::vector<std::string>;

// Each makes so many trials, prints its figures, and says whether all went well.

bool kill_while_saving(const Sample_Saves& samples, Random& random, long long trials);
bool save_to_full_disk(const Sample_Saves& samples, Random& random, long long trials);
bool play_mutated_saves(const Sample_Saves& samples, Random& random, long long trials);
