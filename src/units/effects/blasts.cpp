/*
 * Plays long explosions as a series of growing bursts, for a dying carrier or under a special
 * bomb. Timed_Blast counts the steps and decides when a burst is due; a constant Plan sets its
 * length, size, depths and area. The owner has to call it once a step and removes itself when
 * Super_Explosion_Finished is set, while scr_Super_Explode() does both for a carrier. All of it is
 * for show, and its random numbers come from effects_random.
 */
#include "units/effects/blasts.hpp"

#include "battlefield/board.hpp"
#include "core/data/balance.hpp"
#include "units/effects/debris.hpp"
#include "units/effects/explosions.hpp"
#include "units/effects/flashes.hpp"
#include "units/effects/screen_shake.hpp"
#include "units/weapons/damage.hpp"

#include <cmath>

namespace {

constexpr int steps_between_bursts = 3;
constexpr double explosions_per_step_spent = 0.25;
constexpr double impact_shake = 5;
constexpr double burst_shake = 10;
constexpr double shake_decay = 0.2;

constexpr Timed_Blast::Plan carrier_blast{.length = 60,
                                          .size = 0.8,
                                          .first_depth = g_Depth_Projectile - 2,
                                          .second_depth = g_Depth_Surface - 2,
                                          .debris = true};

constexpr Timed_Blast::Plan firebomb_blast{.length = 60,
                                           .size = 1.5,
                                           .first_depth = g_Depth_Surface - 1,
                                           .second_depth = g_Depth_Surface - 5,
                                           .radius = x_Quad_Width};

constexpr Timed_Blast::Plan moab_blast{.length = 180,
                                       .size = 1.5,
                                       .first_depth = g_Depth_Surface - 1,
                                       .second_depth = g_Depth_Surface - 5,
                                       .radius = 2 * x_Quad_Width};

constexpr Debris_Burst first_piece{.slowest = 3, .fastest = 10, .shortest_life = 15, .longest_life = 35};
constexpr Debris_Burst later_piece{.slowest = 3, .fastest = 15, .shortest_life = 30, .longest_life = 40};

// With no radius, the point is left to scr_Randomize_Target_Hit(), which works from the source
// itself.
Point burst_point(const Game_Object& source, double radius)
{
    Random& random = source.game().effects_random;
    if (radius == 0) {
        return scr_Randomize_Target_Hit(random, source);
    }
    // The root spreads the points evenly over the disc.
    const double from_center = radius * std::sqrt(random.real(0, 1));
    return moved(source.position(), random.real(0, 360), from_center);
}

// Makes one explosion more than further_explosions. They share one animation, drawn once for the
// burst, but each has its own point, and its debris starts from that same point.
void burst(const Game_Object& source, const Timed_Blast::Plan& plan, int further_explosions)
{
    Game& game = source.game();
    const Sprite& animation = random_explosion_animation(game);
    const auto explode = [&](double depth, const Debris_Burst& piece, double piece_depth) {
        const Point at = burst_point(source, plan.radius);
        game.create<obj_Explosion>(at, animation, plan.size, depth);
        if (plan.debris) {
            scr_Random_Spawner_Scrap_Explosion(game, piece, at, piece_depth);
        }
    };

    // A new shake replaces the running one, so bursts three steps apart keep it near full strength
    // and do not add up.
    shake_screen(game, burst_shake, shake_decay);
    explode(plan.first_depth, first_piece, g_Depth_Projectile);
    for (int made = 0; made < further_explosions; ++made) {
        explode(plan.second_depth, later_piece, g_Depth_Projectile - 1);
    }
}

} // namespace

// The counter goes up first, so the first burst comes on the third call. It has 1 + ceil(3 * 0.25)
// = 2 explosions; the one on step 60 has 1 + 15 = 16. Both lengths in use, 60 and 180, are
// multiples of 3, so the last step still brings the largest burst. Calls after the end do nothing.
void Timed_Blast::run(const Game_Object& source, const Plan& plan)
{
    if (Super_Explosion_Finished) {
        return;
    }
    if (++Time_Spent % steps_between_bursts == 0) {
        burst(source, plan, static_cast<int>(std::ceil(Time_Spent * explosions_per_step_spent)));
    }
    Super_Explosion_Finished = Time_Spent >= plan.length;
}

void Timed_Blast::scr_Super_Explode(Game_Object& carrier)
{
    run(carrier, carrier_blast);
    if (Super_Explosion_Finished) {
        carrier.destroy();
    }
}

// The softer shake of the impact fills the steps until the first burst replaces it with a stronger
// one.
void Bomb_Blast::on_create()
{
    shake_screen(game(), impact_shake, shake_decay);
}

void Bomb_Blast::step()
{
    blast.run(*this, plan);
    if (blast.Super_Explosion_Finished) {
        destroy();
    }
}

obj_Firebomb_Explosion::obj_Firebomb_Explosion() : Bomb_Blast(firebomb_blast) {}

obj_MOAB_Explosion::obj_MOAB_Explosion() : Bomb_Blast(moab_blast) {}

// The base version has to be called here, or the impact would not shake the screen. The flash is a
// separate object and runs out long before the blast does.
void obj_MOAB_Explosion::on_create()
{
    Bomb_Blast::on_create();
    game().create<obj_Flash_Bang>(position());
}
