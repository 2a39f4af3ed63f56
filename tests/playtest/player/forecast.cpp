/*
 * Plays the coming live phase through in coarse time steps, with average damage in place of
 * chance, to put a number on its outcome. The situation's pieces and the sorties become guns with
 * their targets and planes on their routes. In each step the planes move and fire, then the guns
 * fire, and their shots wait in one queue until their flight time is over. Damage goes straight
 * into the situation's pieces, so the gain is the change in their standing, plus the balance of
 * ready points.
 */
#include "playtest/player/forecast.hpp"

#include "core/data/balance.hpp"
#include "core/player_records.hpp"
#include "platform/path.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int step_with_aircraft = 8;
constexpr int step_with_ships_alone = 25;
constexpr double hit_chance = 0.93;
constexpr double shell_speed = 7;
constexpr double flak_speed = 12;

constexpr int fighter_take_off = 18;
constexpr int bomber_take_off = 29;
constexpr int landing_time = 35;
constexpr double bomber_half_width = 25;
constexpr double fighter_rank_half_width = 45;

constexpr double bomb_damage = 180;
constexpr double bomb_speed = 2;
constexpr int bomb_reload = 120;

constexpr double missile_damage = 84;
/// Faster than the real one, which makes up for it by finding a new target when its own is gone.
constexpr double missile_speed = 15;
constexpr double sensor_range = 250;
// The cosine of the widest angle off its heading at which a fighter finds a target, about 37
// degrees to either side.
constexpr double sensor_cosine = 0.8;

/// The share of a piece's worth that goes with its last hit point. The rest goes with the damage.
constexpr double sinking_share = 0.4;
constexpr double worth_of_victory = 3500;

constexpr double worth_of_enemy_aircraft = 0.56; ///< Beside that of the player's.

// The route points into Live_Phase::routes, and times count from the start of the phase. In each
// step fly works out anew whether the plane is flying or has landed; one that is shot down is
// neither.
struct Plane {
    Side side;
    bool is_bomber;
    const Path* route;
    int airborne_at;
    double hit_points;
    int ammo;
    int ready_at = 0;
    bool flying = false;
    bool landed = false;
    Point at;
    Point heading;
};

// The pieces in range are found once, before play starts, while aircraft are looked for at each
// shot.
struct Gun {
    const Piece* hull;
    const Gun_Info* info;
    std::vector<Piece*> in_range;
    int ready_at = 0;
    int shots = 0;
};

// Damage on its way. It points at the hit points of a piece or a plane, so neither vector may grow
// or be reordered while a hit is pending.
struct Hit {
    int time;
    double* hit_points;
    double damage;
};

double squared(Point way)
{
    return way.x * way.x + way.y * way.y;
}

class Live_Phase {
public:
    Live_Phase(Situation& situation, std::span<const Sortie> sorties)
        : situation(situation), time_step(sorties.empty() ? step_with_ships_alone : step_with_aircraft)
    {
        // Planes keep pointers to the elements of this vector, so it must not reallocate while
        // launch adds to it.
        routes.reserve(sorties.size());
        for (const Sortie& sortie : sorties) {
            launch(sortie);
        }
        // The planes must be there already, because mount leaves out a gun that has neither a ship
        // in range nor aircraft to fire at.
        for (const Piece& hull : situation.pieces) {
            for (const Gun_Info& info : hull.guns) {
                mount(hull, info);
            }
        }
    }

    void play()
    {
        if (guns.empty() && planes.empty()) {
            return;
        }
        const Piece& own = situation.carrier(Side::Player1);
        const Piece& enemy = situation.carrier(Side::Player2);
        primary = situation.primary_target();
        for (; now < g_Round_Timer && own.hit_points > 0 && enemy.hit_points > 0; now += time_step) {
            for (Plane& plane : planes) {
                fly(plane);
            }
            for (Gun& gun : guns) {
                work(gun);
            }
            // Damage is taken off after everyone has fired, so the order of the guns gives no side
            // an advantage within a step.
            land_hits();
        }
        if (now >= g_Round_Timer) {
            // Bombs and shells outlast the phase.
            now += g_Round_Timer;
            land_hits();
        }
    }

    /// The ready points that come home, less those that were paid: the player's, less the enemy's.
    double ready_point_balance() const
    {
        double balance = 0;
        for (const Plane& plane : planes) {
            // A plane shot down returns nothing, one still in the air a proportion of its cost,
            // and one that landed the full cost as well. With a cost of 10 and a proportion of
            // 0.5, the player's balance would change by -10, -5 or +5.
            const double returned =
                plane.hit_points <= 0 ? 0 : Ready_Return_Proportion + (plane.landed ? 1 : 0);
            const int cost = plane.is_bomber ? Bomber_Ready_Cost : Fighter_Ready_Cost;
            balance += (plane.side == Side::Player1 ? 1 : -worth_of_enemy_aircraft) * cost * (returned - 1);
        }
        return balance;
    }

private:
    // Fighters of one rank leave together, and the bombers follow one by one. With four fighters,
    // these leave at 18, 36, 36 and 54, and the bombers at 83, 112 and so on.
    void launch(const Sortie& sortie)
    {
        const Path* const route = &routes.emplace_back(sortie.route);
        const Player_Record& owner = situation.game->player(sortie.side);
        const int fighter_level = owner.tech_level(Kind::obj_Fighter);
        const int bomber_level = owner.tech_level(Kind::obj_Bomber);
        for (int number = 1; number <= sortie.fighters; ++number) {
            planes.push_back({.side = sortie.side,
                              .is_bomber = false,
                              .route = route,
                              .airborne_at = fighter_ranks(number) * fighter_take_off,
                              .hit_points = static_cast<double>(Fighter_HP.at(fighter_level)),
                              .ammo = 2 * Fighter_Ammo.at(fighter_level)});
        }
        for (int number = 1; number <= sortie.bombers; ++number) {
            planes.push_back(
                {.side = sortie.side,
                 .is_bomber = true,
                 .route = route,
                 .airborne_at = fighter_ranks(sortie.fighters) * fighter_take_off + number * bomber_take_off,
                 .hit_points = static_cast<double>(Bomber_HP.at(bomber_level)),
                 .ammo = bomber_level + 1});
        }
    }

    void mount(const Piece& hull, const Gun_Info& info)
    {
        Gun gun{.hull = &hull, .info = &info};
        for (Piece& target : situation.pieces) {
            if (target.side != hull.side && hull.hit_points > 0 &&
                target.is_within(hull.at, info.surface_range)) {
                gun.in_range.push_back(&target);
            }
        }
        if (!gun.in_range.empty() || (info.air_range > 0 && !planes.empty())) {
            guns.push_back(std::move(gun));
        }
    }

    void fly(Plane& plane)
    {
        const double flown = (now - plane.airborne_at) * Air_Speed;
        plane.landed = plane.hit_points > 0 && flown > plane.route->length() + landing_time * Air_Speed;
        plane.flying = flown >= 0 && plane.hit_points > 0 && !plane.landed;
        if (!plane.flying) {
            return;
        }
        const Point at = plane.route->point_at(std::min(flown / plane.route->length(), 1.0));
        // The way since the last step over the distance of a full step, which gives a length of
        // one on a straight stretch, as fire_missile expects. At the end of the route it drops to
        // zero, so a landing fighter finds no target.
        plane.heading = (at - plane.at) * (1 / (Air_Speed * time_step));
        plane.at = at;
        if (flown > 0 && plane.ammo > 0 && plane.ready_at <= now) {
            plane.is_bomber ? drop_bomb(plane) : fire_missile(plane);
        }
    }

    void drop_bomb(Plane& bomber)
    {
        for (Piece& target : situation.pieces) {
            if (target.side != bomber.side && target.hit_points > 0 &&
                target.is_within(bomber.at, g_Bomber_Radius)) {
                shoot(bomber.at, target.at, bomb_speed, target.hit_points, bomb_damage);
                --bomber.ammo;
                bomber.ready_at = now + bomb_reload;
                return;
            }
        }
    }

    void fire_missile(Plane& fighter)
    {
        for (Plane& target : planes) {
            if (!target.flying || target.side == fighter.side) {
                continue;
            }
            const Point way = target.at - fighter.at;
            // The distance times the cosine of the angle off the heading, which is why the test
            // below multiplies the least cosine by the distance.
            const double ahead = way.x * fighter.heading.x + way.y * fighter.heading.y;
            if (squared(way) < sensor_range * sensor_range &&
                ahead > sensor_cosine * std::sqrt(squared(way))) {
                shoot(fighter.at, target.at, missile_speed, target.hit_points, missile_damage);
                --fighter.ammo;
                fighter.ready_at = now + Fighter_Reload_Time;
                return;
            }
        }
    }

    void work(Gun& gun)
    {
        const Gun_Info& info = *gun.info;
        while (gun.hull->hit_points > 0 && gun.ready_at <= now && (shell_ship(gun) || shell_plane(gun))) {
            const int pause = ++gun.shots % info.shots_per_round == 0 ? info.reload_time : 0;
            // A gun may fire several times in a step to make up for its length, but an idle gun
            // saves up no time from before the step. With a step of 8, a shot time of 3 and no
            // pause, a gun long idle at time 80 counts from 73 and fires three times, until it is
            // ready again at 82.
            gun.ready_at = std::max(gun.ready_at, now - time_step + 1) + info.shot_round_time + pause;
        }
    }

    bool shell_ship(const Gun& gun)
    {
        Piece* target = nullptr;
        for (Piece* const candidate : gun.in_range) {
            // The first living piece is taken unless the primary target is in range too, which
            // replaces it and is not replaced again.
            if (candidate->hit_points > 0 && (target == nullptr || candidate == primary)) {
                target = candidate;
            }
        }
        if (target != nullptr) {
            const double damage = gun.info->surface_minimum_damage + gun.info->surface_damage / 2;
            shoot(gun.hull->at, target->at, shell_speed, target->hit_points, hit_chance * damage);
        }
        return target != nullptr;
    }

    bool shell_plane(const Gun& gun)
    {
        const Gun_Info& info = *gun.info;
        for (Plane& plane : info.air_range > 0 ? std::span(planes) : std::span<Plane>()) {
            const double reach =
                info.air_range + (plane.is_bomber ? bomber_half_width : fighter_rank_half_width);
            if (plane.flying && plane.side != gun.hull->side &&
                squared(plane.at - gun.hull->at) < reach * reach) {
                // A guided missile does the same damage whoever fires it.
                const double damage = std::min(info.air_minimum_damage + info.air_damage / 2, missile_damage);
                shoot(gun.hull->at, plane.at, flak_speed, plane.hit_points, damage);
                return true;
            }
        }
        return false;
    }

    void shoot(Point from, Point to, double speed, double& hit_points, double damage)
    {
        // The flight time is rounded down, and the hit lands in the first step at or after it. A
        // shell fired at time 0 over a distance of 100 is due at 14, which is step 16 when steps
        // are 8 long.
        hits.push_back({now + static_cast<int>(std::sqrt(squared(to - from)) / speed), &hit_points, damage});
    }

    void land_hits()
    {
        for (const Hit& hit : hits) {
            *hit.hit_points -= hit.time <= now ? hit.damage : 0;
        }
        // The same condition as above, so that each hit is taken off exactly once.
        std::erase_if(hits, [this](const Hit& hit) { return hit.time <= now; });
        if (primary != nullptr && primary->hit_points <= 0) {
            primary = situation.primary_target();
        }
    }

    Situation& situation;
    int time_step;
    std::vector<Path> routes;
    std::vector<Plane> planes;
    std::vector<Gun> guns;
    std::vector<Hit> hits;
    const Piece* primary = nullptr;
    int now = 0;
};

/// A submarine comes up, where it can be hit, if there is something in its range.
void surface_submarines(Situation& situation)
{
    for (Piece& sub : situation.pieces) {
        const auto is_prey = [&sub](const Piece& target) {
            return target.side != sub.side && target.hit_points > 0 && target.is_within(sub.at, sub.reach());
        };
        if (sub.lurks) {
            sub.half_width = std::ranges::any_of(situation.pieces, is_prey) ? submarine_half_width : 0;
        }
    }
}

/// What is left of the player's pieces, less what is left of the enemy's.
double standing(const Situation& situation)
{
    double sum = 0;
    for (const Piece& piece : situation.pieces) {
        if (piece.hit_points > 0) {
            // A piece at half its hit points still counts for 0.4 + 0.6 * 0.5 = 0.7 of its worth,
            // and a sunk one for nothing.
            const double left =
                sinking_share + (1 - sinking_share) * piece.hit_points / piece.full_hit_points;
            sum += (piece.side == Side::Player1 ? 1 : -1) * piece.worth * left;
        } else if (piece.is_carrier()) {
            // A sunk enemy carrier counts as a victory only if it has some worth; otherwise it
            // counts against the player, as the loss of the player's own does.
            sum += (piece.side == Side::Player2 && piece.worth > 0 ? 1 : -1) * worth_of_victory;
        }
    }
    return sum;
}

} // namespace

// Gives 0 for no fighters, 2 for two or three, 3 for four to six, and 4 from the seventh on.
int fighter_ranks(int fighters)
{
    // The ranks hold one, two and from then on three.
    return fighters <= 1 ? fighters : (fighters + 2) / 3 + 1;
}

double forecast(Situation& situation, std::span<const Sortie> sorties)
{
    const double before = standing(situation);
    // This comes before the phase is built, because the constructor settles which pieces each gun
    // can reach.
    surface_submarines(situation);
    Live_Phase phase(situation, sorties);
    phase.play();
    return standing(situation) - before + situation.ready_point_worth * phase.ready_point_balance();
}
