#pragma once

#include "battlefield/board.hpp"
#include "core/game.hpp"

#include <vector>

class obj_Ships;

/// Green lines that grow out of a picked ship, along every way to the quadrants that it can reach.
class obj_Ship_UI_Animation : public obj_Battle {
public:
    explicit obj_Ship_UI_Animation(obj_Ships& ship);

    Handle<obj_Ships> My_Ship;
    bool Still_Working = true; ///< The board holds its own marks back meanwhile.

private:
    /// A line from one quadrant to its neighbour, which ends in a dot once it has grown.
    struct Reach_Node {
        Quad origin;
        Quad destination;
        int Node_Step = 0; ///< Steps left to grow.
        int Node_Circle_Size = 0;
        bool Node_Checked = false; ///< It has branched out.
    };

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void branch_out();
    void scr_Ship_Create_UI_Animation_Node(Quad from, Quad to);
    void grow();

    std::vector<Reach_Node> nodes;
    double Drawing_Alpha = 0.8;
};

/// Starts the ship's reveal in place of any other ship's.
void reveal_reach(obj_Ships& ship);
