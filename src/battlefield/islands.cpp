#include "battlefield/islands.hpp"

#include "battlefield/board_controller.hpp"
#include "campaign/level_record.hpp"

bool scr_Is_Island_Spot(const Game& game, Quad quad)
{
    return !game.current_level().Island_Grid[quad];
}

bool is_in_home_waters(const Game& game, Quad quad)
{
    return is_on_board(quad) && quad.row > y_Quad_Player_Boundry && !scr_Is_Carrier_Spot(quad) &&
           scr_Is_Island_Spot(game, quad);
}

void obj_Impassable_Marker::step()
{
    // The Arms Race is held in battle rooms too, where the current level need not be the room's.
    if (game().any<obj_Board_Controller>()) {
        const Point middle = position() + Point{x_Quad_Width, y_Quad_Height} * 0.5;
        game().current_level().Island_Grid.set(quad_at(middle), true);
        destroy();
    }
}
