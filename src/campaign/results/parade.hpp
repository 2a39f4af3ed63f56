#pragma once

#include "core/fleet_entry.hpp"
#include "core/game.hpp"

struct Match_Rewards;

/// The icon of one wreck on the results screen.
class obj_Match_Ender_Ship : public obj_Battle {
public:
    obj_Match_Ender_Ship(const Fleet_Entry& wreck, Color side_color, double size);

    const Fleet_Entry Ship;

    bool is_appearing() const { return appearing; }

    /// Bursts into scrap, and into whichever of its guns can be salvaged.
    void explode(Match_Rewards& rewards);

private:
    void step() override;
    void draw(Canvas& canvas) override;

    bool is_carrier() const { return Ship.kind == Kind::obj_AI_Carrier; }
    void fling_scrap();
    void draw_base(Canvas& canvas, const Sprite& base, double scale) const;
    void draw_ship(Canvas& canvas, double scale) const;

    Color side_color;
    double size; ///< Of its picture: less than 1 in a crowded parade.
    double Image_Scale = 2;
    bool appearing = true;
};

/// Brings on the wrecks of a won mission one at a time: the enemy's ships, its base, the player's losses.
class Parade {
public:
    void step(Game& game);
    static void draw_headings(const Game& game, Canvas& canvas);

private:
    Handle<obj_Match_Ender_Ship> latest;
    int shown = 0;
};
