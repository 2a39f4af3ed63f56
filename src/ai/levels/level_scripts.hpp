/*
 * Declares the single entry point that picks a level's script, and the factories it picks from.
 * Every factory has the same signature, which lets them sit together in one table of function
 * pointers.
 */
#pragma once

#include "ai/level_script.hpp"

#include <memory>

/// A fresh battle plan for the level.
std::unique_ptr<Level_Script> AI_Script(Level_Kind level, AI& driver);

// Each factory hands ownership of a new script to its caller. The script is built around the
// driver reference, so the driver must outlive it.
std::unique_ptr<Level_Script> scr_1_1_AI(AI& driver);
std::unique_ptr<Level_Script> scr_1_2_AI(AI& driver);
std::unique_ptr<Level_Script> scr_1_3_AI(AI& driver);
std::unique_ptr<Level_Script> scr_1_4_AI(AI& driver);
std::unique_ptr<Level_Script> scr_1_5_AI(AI& driver);
std::unique_ptr<Level_Script> scr_2_1_AI(AI& driver);
std::unique_ptr<Level_Script> scr_2_2_AI(AI& driver);
std::unique_ptr<Level_Script> scr_2_3_AI(AI& driver);
std::unique_ptr<Level_Script> scr_2_4_AI(AI& driver);
std::unique_ptr<Level_Script> scr_2_5_AI(AI& driver);
// This group has six levels where the others have five, so scr_4_1_AI is seventeenth in campaign
// order.
std::unique_ptr<Level_Script> scr_3_1_AI(AI& driver);
std::unique_ptr<Level_Script> scr_3_2_AI(AI& driver);
std::unique_ptr<Level_Script> scr_3_3_AI(AI& driver);
std::unique_ptr<Level_Script> scr_3_4_AI(AI& driver);
std::unique_ptr<Level_Script> scr_3_5_AI(AI& driver);
std::unique_ptr<Level_Script> scr_3_6_AI(AI& driver);
std::unique_ptr<Level_Script> scr_4_1_AI(AI& driver);
std::unique_ptr<Level_Script> scr_4_2_AI(AI& driver);
std::unique_ptr<Level_Script> scr_4_3_AI(AI& driver);
std::unique_ptr<Level_Script> scr_4_4_AI(AI& driver);
std::unique_ptr<Level_Script> scr_4_5_AI(AI& driver);
