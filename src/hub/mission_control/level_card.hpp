#pragma once

#include <string>
#include <vector>

class Canvas;
class Game;
struct Sprite;

/// What Mission Control tells of the current level.
struct Level_Card {
    struct Reward {
        int amount = 0;
        const Sprite* icon = nullptr;
        double icon_scale = 1;
    };

    std::string title;
    std::string Description_Text;
    bool is_replay = false;
    bool shows_stars = false; ///< And rewards. Otherwise the card shows the combat readiness.
    double Combat_Readiness = 0;
    int Star_Number = 0;
    std::vector<Reward> rewards;
};

Level_Card card_of_current_level(const Game& game);

/// Draws the card with the bars above and below it. `blink` is the phase of whatever blinks.
void draw_level_card(const Game& game, Canvas& canvas, const Level_Card& card, bool blink);
