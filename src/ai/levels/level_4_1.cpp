#include "ai/late_script.hpp"
#include "ai/levels/level_scripts.hpp"
#include "ai/submarine_rules.hpp"
#include "battlefield/turn_controller.hpp"
#include "units/ships/submarine.hpp"

namespace {

constexpr int island_west = 3;
constexpr int island_east = 4;

/// An oil rig without aircraft. Submarines prowl, a battleship meets intruders, and a tank paces its island.
class Level_4_1 : public Late_Script {
public:
    explicit Level_4_1(AI& driver) : Late_Script(driver, Requests::Last_A_Turn) {}

private:
    void manoeuvre() override
    {
        submerge_submarines();
        try_moves(enemy_ships(Kind::obj_Sub), {[this](obj_Ships& sub) { return prowl(sub); }});
        try_moves(enemy_ships(Kind::obj_Battleship), {toward(attacker())});
        for (obj_Ships* tank : enemy_ships(Kind::obj_Tank)) {
            shuttle(*tank);
        }
        try_moves(enemy_ships(Kind::obj_Destroyer), {opportunity});
    }

    // A submarine makes for where the player's guns are thickest, but shuns what it could strike at once.
    bool prowl(obj_Ships& sub) const
    {
        return move_to_best_quad(sub, [&](Quad quad, double base) {
            const double worth =
                is_within_one_move(sub, quad) ? worth_in_reach(sub, quad, obj_Sub::Surface_Range) : 0;
            return grids().Surface_Coverage_Array[quad] - (base + worth);
        });
    }

    // The tank's move is free: it does not end the turn.
    static void shuttle(obj_Ships& tank)
    {
        const int column = xQuad(tank.x);
        if (scr_AI_Ship_Qualifier(tank) && (column == island_west || column == island_east)) {
            const int other_end = column == island_west ? island_east : island_west;
            scr_AI_Send_Ship_Direct(tank, center_of({other_end, yQuad(tank.y)}), Steps::Eight_Way);
        }
    }

    void prepare_launch() override
    {
        for (obj_Sub& sub : game.all<obj_Sub>()) {
            scr_AI_Surface_Subs(sub);
        }
    }

    void launch() override { turns().Player2_Deployed = true; }
};

} // namespace

std::unique_ptr<Level_Script> scr_4_1_AI(AI& driver)
{
    return std::make_unique<Level_4_1>(driver);
}
