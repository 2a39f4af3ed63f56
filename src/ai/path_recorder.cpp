/*
 * Turns a planned path into waypoints by sending an unseen rider along it. A factory function
 * creates the rider at the owner's position, its constructor starts the ride, and each step lets
 * the subclass's record() append points to the owner's route. A unit's rider notes quadrant
 * centres, while a squadron's notes points spaced by distance. The rider destroys itself once its
 * journey is complete or its owner is gone.
 */
#include "ai/path_recorder.hpp"

#include "battlefield/board.hpp"
#include "squadrons/squadron_record.hpp"
#include "units/ships/ship.hpp"

#include <utility>

namespace {

constexpr double My_Speed = 20;
constexpr double air_point_spacing = 0.5 * x_Quad_Width;

// Shares of a round trip's path.
constexpr double far_end = 0.98;
constexpr double nearly_home = 0.1;

class Move_Finger : public obj_AI_Finger {
public:
    Move_Finger(obj_Ships& unit, const Path& path) : obj_AI_Finger(unit, unit.route)
    {
        ride(path, Path_End::Stop);
    }

private:
    void record() override
    {
        // last_recorded begins as the starting position, so the quadrant of departure is not
        // written. Entering another one writes its centre, not the rider's own spot.
        if (const Quad quad = quad_at(position()); quad != quad_at(last_recorded)) {
            last_recorded = center_of(quad);
            append(last_recorded);
        }
        if (path_progress() == 1) {
            append(position());
            destroy();
        }
    }
};

class Round_Trip_Finger : public obj_AI_Finger {
public:
    Round_Trip_Finger(Squadron_Record& squadron, const Path& path) : obj_AI_Finger(squadron, squadron.route)
    {
        ride(path, Path_End::Reverse);
    }

private:
    void record() override
    {
        append_when_far_enough();
        // Progress is below nearly_home at the outset too, so the far end has to be latched first;
        // without the flag the trip would end as soon as it began.
        Returning = Returning || path_progress() >= far_end;
        if (Returning && path_progress() < nearly_home) {
            append(Owner_Instance->position());
            destroy();
        }
    }

    bool Returning = false;
};

class Strike_Finger : public obj_AI_Finger {
public:
    Strike_Finger(Squadron_Record& squadron, std::vector<Strike_Leg> strike, Point landing_approach)
        : obj_AI_Finger(squadron, squadron.route), legs(std::move(strike)), landing_approach(landing_approach)
    {
        // There must be at least one leg, since front() on an empty vector is undefined.
        ride(legs.front().path, Path_End::Stop);
    }

private:
    void record() override
    {
        append_when_far_enough();
        if (path_progress() < 1) {
            return;
        }
        // A target lost on the way leaves a null handle: the leg then adds no point and the tour
        // goes on.
        if (const Object* target = legs[leg].target.get()) {
            append(target->position());
        }
        if (++leg < legs.size()) {
            ride(legs[leg].path, Path_End::Stop);
        } else {
            append(landing_approach);
            destroy();
        }
    }

    std::vector<Strike_Leg> legs;
    Point landing_approach;
    std::size_t leg = 0;
};

} // namespace

void obj_AI_Finger::step()
{
    // route refers into the owner, so nothing below may run once the owner is gone.
    if (!Owner_Instance) {
        destroy();
        return;
    }
    // The old waypoints must go before the first append, and only once, or later steps would wipe
    // what has been recorded.
    if (!Cleared_Variables) {
        route.clear();
        Cleared_Variables = true;
    }
    record();
}

void obj_AI_Finger::ride(const Path& path, Path_End at_end)
{
    start_path(path, My_Speed, at_end);
}

void obj_AI_Finger::append(Point waypoint)
{
    route.points.push_back(waypoint);
}

void obj_AI_Finger::append_when_far_enough()
{
    if (distance(position(), last_recorded) > air_point_spacing) {
        last_recorded = position();
        append(last_recorded);
    }
}

void scr_AI_Finger(obj_Ships& owner, const Path& path)
{
    owner.game().create<Move_Finger>(owner.position(), owner, path);
}

// Squadron riders are of other types and do not count here.
bool scr_AI_Finger_Recording_A_Move(const Game& game)
{
    return game.any<Move_Finger>();
}

void scr_AI_Finger(Squadron_Record& owner, const Path& path)
{
    owner.game().create<Round_Trip_Finger>(owner.position(), owner, path);
}

void scr_AI_Finger_Paths(Squadron_Record& owner, std::vector<Strike_Leg> legs, Point landing_approach)
{
    owner.game().create<Strike_Finger>(owner.position(), owner, std::move(legs), landing_approach);
}
