#pragma once

#include "core/kinds.hpp"

#include <string_view>
#include <vector>

class Game;
class obj_Player1;

// The rules by which both sides grow between battles. None of them needs a screen.

/// How many rank thresholds `EXP` has reached.
int scr_XP_Command_Level(int EXP);

/// How far `EXP` lies on the way from the threshold of `command_level` to that of the next rank.
double scr_EXP_Percent(int command_level, double EXP);

std::string_view rank_title(int command_level);

/// What a rank allows that the one below it did not.
struct Rank_Privileges {
    struct Upgrade_Limit {
        Kind type;
        int level;
    };

    int Ship_Limit = 0;
    std::vector<Kind> Newly_Available_Tech;
    std::vector<Upgrade_Limit> New_Upgrade_Limits;
};

Rank_Privileges privileges_of_rank(int command_level);

/// The oil that raises a type from `level` to the next.
int upgrade_oil_price(Kind type, int level);

/// Marks the technologies whose prerequisites the player owns.
void scr_Assess_Tech_Tree(obj_Player1& player);

/// Research: spends one science on a type.
void scr_AR_New_Tech(Game& game, Kind type);

/// Spends oil on the next level of a type.
void scr_AR_Upgrade_Tech(Game& game, Kind type);

/// A side's arms-race score. It may be negative.
int scr_Set_AR_Points(const Game& game, Side side);

/// Stores both sides' scores in their records.
void refresh_arms_race_scores(Game& game);

/// Carries out the level-up that the enemy is owed, and returns what it gained or improved.
Kind scr_Player2_Levelups(Game& game);

/// Moves the Scrap Factory's store into the player's scrap.
void scr_Factory_Refine(Game& game);

/// From then on scrap is halved, and the Scrap Factory takes a share of it.
bool world_1_is_finished(const Game& game);
