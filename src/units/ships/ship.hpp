#pragma once

#include "battlefield/highlight_pulse.hpp"
#include "units/gun_mounts.hpp"
#include "units/waypoint_list.hpp"

class obj_Target_Node;

/// Which way a patrolling ship is sweeping.
enum class Patrol_Direction : std::uint8_t { Right, Left };

/// The family of mobile surface units: the three warships, the submarine and the tank.
/// The row that one is made in decides its side.
class obj_Ships : public Armed_Unit {
public:
    static constexpr int Under_Fire_Bar_Max = 10;

    int Scrap_Value = 0;

    /// It follows these points as soon as there are any, unless it is parked.
    Waypoint_List route;
    int Move_Distance = 0; ///< Waypoints to a move.
    int Cool_Down = 0;     ///< Rounds until it may move again.
    int Cool_Down_Max = 0;
    bool Move_Available = true;
    bool Move_Moving = false; ///< The turn cannot pass meanwhile.
    bool Parked = false;

    // What the AI keeps on it.
    bool Ready_For_Battle = false; ///< It is in its side's roster, at `AI_Index`.
    int AI_Index = 0;
    Handle<obj_Target_Node> My_Target_Node;
    Patrol_Direction patrol_direction = Patrol_Direction::Right;

    // What the interface shows on it.
    int Under_Fire = 0; ///< How many opposing guns reach it.
    int Under_Fire_Bar = 0;
    double Under_Fire_Bar_Alpha = 0;
    bool Draw_Health = true;
    bool Ship_Highlight = false; ///< A power-up offers it as a choice.
    bool Im_A_Sucker = false;    ///< Just bought: it is being built from scrap.

    /// Whether the quadrant is within one move as the crow flies, and not the player carrier's.
    bool scr_Ship_Movement_Check(Quad quad) const;

    /// Under way, or with waypoints of its move still to sail. A parked ship sails no more of its route.
    bool has_move_under_way() const
    {
        return Move_Moving || (route.i() > route.j && (!Parked || Move_Available));
    }

    /// Gives up its claim on the quadrant it was heading for.
    void scr_Destroy_Target_Node();

    /// A new tactical phase: the last move is forgotten, and it may make another unless it is cooling down.
    void prepare_for_round();

protected:
    obj_Ships(Kind kind, const Sprite& sprite, Scale scale);

    void on_create() override;

    // What differs between the kinds.
    virtual bool can_cross(Quad quad) const;
    virtual void leave_wake();
    virtual void sound_engines();
    virtual void claim(Quad quad);
    virtual void meet_closed_quad();

    // The pieces of a step.
    void scr_Ready_Ship_For_Battle();
    void steady_outside_live_phase();
    void navigate();
    void park();
    void return_to_quad_center();
    bool has_left_its_quad() const { return quad_at(position()) != My_Quad; }
    void enter_new_quad();
    void release_quad();
    void turn_picture();
    void rock();
    void clear_reached_target_node();
    void die(double debris_depth);

    // The pieces of its picture.
    void scr_Ship_Predraw(Canvas& canvas);
    void draw_hull(Canvas& canvas, double shadow_darkness = 1.2, double alpha = 1) const;

    double Move_Speed = 0;
    double Rotation_Speed = 0;

private:
    void scr_Ship_Player_Side();
    void scr_Get_Info_Ships();
    void follow_route();
    void head_for(Point waypoint);
    void reach_waypoint(Point waypoint);
    void record_loss();

    int Move_Traveled = 0;
    bool Bumping = false; ///< Backing out of a quadrant that it may not enter.
    double Bumping_Angle = 0;

    Color My_Side_Color = colors::light_grey;
    Highlight_Pulse highlight{.Pulsate = 1, .Pulsate_Alpha_Step = 0.01};
};

/// Whether a drawn path may go on from one quadrant to the next: side by side, and onto empty water.
bool scr_Path_Finding_Okay(const Game& game, Quad previous, Quad next);

/// END TURN: the player's ships give up the moves they have left. One under way finishes its move.
void scr_Player_Ships_End_Turn(Game& game);
