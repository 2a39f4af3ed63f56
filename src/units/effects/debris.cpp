/*
 * Throws out scrap from wrecks and makes the rings where things meet the water. A Debris_Burst
 * gives the ranges, and every obj_Debris draws its own look, speed, direction and life from them
 * when it is created. It then flies straight on, trailing smoke and changing size to suggest
 * height, until its life runs out and it comes down.
 */
#include "units/effects/debris.hpp"

#include "assets.hpp"
#include "battlefield/battle.hpp"
#include "battlefield/islands.hpp"
#include "battlefield/particle_types.hpp"
#include "battlefield/setup/match_setup.hpp"
#include "core/game_controller.hpp"

#include <cmath>

namespace {

constexpr double fastest_spin = 15;
constexpr double build_scrap_depth = -50;
constexpr int first_puff_alarm = 0;
constexpr Rect board_area{0, 0, x_End, y_End};

} // namespace

void scr_Random_Spawner_Scrap_Explosion(Game& game, const Debris_Burst& burst, Point at, double depth)
{
    for (int piece = 0; piece < burst.pieces; ++piece) {
        game.create<obj_Debris>(at, burst, depth);
    }
}

void scr_Splash_For_Scrap(Game& game, Point at)
{
    // A point off the board counts as water. It is tested first, so the island lookup is asked
    // only about points on the board.
    if (!board_area.strictly_contains(at) || scr_Is_Island_Spot(game, quad_at(at))) {
        game.battle().Ripples.burst(Ripple, at, 3);
    }
}

void scr_Splash_Start_For_Ships(Game& game, Point at)
{
    const auto* setup = game.first<obj_Match_Setup>();
    // The null test has to stay ahead of the reads through setup, since there may be no match
    // setup to find.
    if (game.mode() == Screen_Mode::Setup && game.controller().g_Sound_On && setup != nullptr &&
        setup->Make_Splash && !setup->Current_Ship_Is_Purchased && game.scr_Mission_True()) {
        game.audio().play(snd_Splash, {.priority = 50});
        game.battle().Ripples.burst(Ripple, at, 20);
    }
}

void Scrap_Piece::pick_look(const Sprite& sprite)
{
    Random& random = game().effects_random;
    shown_sprite = &sprite;
    image_frame = random.integer(0, sprite.frames - 1);
    // The sign is random too, so pieces turn either way by up to 15 degrees a step.
    Rotation = random.real(-fastest_spin, fastest_spin);
}

obj_Debris::obj_Debris(const Debris_Burst& burst, double piece_depth) : burst(burst)
{
    depth = piece_depth;
    // The size is first worked out in step(), so the piece stays hidden until then and does not
    // flash up at full scale.
    visible = false;
}

void obj_Debris::on_create()
{
    Random& random = game().effects_random;
    if (burst.kind == Debris_Kind::obj_Exploding_Scrap) {
        pick_look(spr_Ship_Scrap);
        Biggest_Scale = random.real(0.1, 0.5);
        // Ship scrap gets one puff more than aircraft scrap, through this alarm; from then on
        // step() leaves the smoke for both kinds.
        alarm[first_puff_alarm] = 1;
    } else {
        pick_look(spr_Plane_Scrap);
        Biggest_Scale = random.real(0.2, 0.5);
    }
    speed = random.real(burst.slowest, burst.fastest);
    set_direction(random.real(0, 360));
    Full_Life = random.real(burst.shortest_life, burst.longest_life);
    life = Full_Life;
}

void obj_Debris::on_alarm(int /*index*/)
{
    trail_smoke();
}

void obj_Debris::step()
{
    trail_smoke();
    visible = true;
    life -= 1;
    image_scale = Biggest_Scale * share_of_full_size();
    spin();
    // The splash is left only where the piece comes down, not along its way.
    if (life <= 0) {
        destroy();
        scr_Splash_For_Scrap(game(), position());
    }
}

void obj_Debris::trail_smoke() const
{
    game().battle().Smoke_Trails.burst(part_Smoke_Puff_1, position());
}

// A ship's pieces are thrown up and come down again; an aircraft's only fall.
double obj_Debris::share_of_full_size() const
{
    // With a Full_Life of 20, ship scrap has half its size at 15 steps left, all of it at 10 and
    // half again at 5. Aircraft scrap has three quarters at 15 and shrinks evenly to nothing.
    const double life_left = life / Full_Life;
    return burst.kind == Debris_Kind::obj_Exploding_Scrap ? 1 - std::abs(2 * life_left - 1) : life_left;
}

void obj_Scrap_Build::on_create()
{
    pick_look(spr_Build_Scrap);
    image_scale = game().effects_random.real(0.1, 0.25);
    depth = build_scrap_depth;
}
