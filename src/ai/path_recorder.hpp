#pragma once

#include "core/game.hpp"
#include "platform/path.hpp"

#include <vector>

class obj_Ships;
class Squadron_Record;
struct Waypoint_List;

/// One stretch of a strike on several targets.
struct Strike_Leg {
    Path path;
    Handle<Object> target; ///< Flown over, wherever it then is, at the end of the leg.
};

/// The family of invisible riders that travel a path and write it into their owner's waypoints.
/// The owner sets off with the first point, and follows a little behind.
class obj_AI_Finger : public obj_Battle {
protected:
    obj_AI_Finger(Object& owner, Waypoint_List& route) : Owner_Instance(&owner), route(route) {}

    virtual void record() = 0;

    void ride(const Path& path, Path_End at_end);
    void append(Point waypoint);
    void append_when_far_enough();

    Handle<Object> Owner_Instance;
    Point last_recorded;

private:
    void on_create() override { last_recorded = position(); }
    void step() override;

    Waypoint_List& route; ///< The owner's, so good only while the owner exists.
    bool Cleared_Variables = false;
};

/// Moves the unit along the path, from one quadrant's centre to the next.
void scr_AI_Finger(obj_Ships& owner, const Path& path);

/// Whether a unit's move is still being written into its waypoints.
bool scr_AI_Finger_Recording_A_Move(const Game& game);

/// Sends the squadron out along the path and back along it.
void scr_AI_Finger(Squadron_Record& owner, const Path& path);

/// Sends the squadron along each leg in turn, and then to `landing_approach`.
void scr_AI_Finger_Paths(Squadron_Record& owner, std::vector<Strike_Leg> legs, Point landing_approach);
