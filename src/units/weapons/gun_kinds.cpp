/*
 * Defines the five turret kinds and how each picks a target, fires and shows its ammunition. The
 * classes are hidden here, so mount_gun is the way to get one, and callers see it only as an
 * obj_Guns. The base class runs the loop: its end_step finds a target, turns the barrel and, when
 * the timers allow, calls the kind's fire, which creates a projectile. A kind that overrides
 * end_step or on_alarm has to call the base version too, or it stops aiming or reloading.
 */
#include "assets.hpp"
#include "platform/canvas.hpp"
#include "units/weapons/guns.hpp"
#include "units/weapons/missile.hpp"
#include "units/weapons/rocket.hpp"
#include "units/weapons/shells.hpp"
#include "units/weapons/targeting.hpp"

#include <stdexcept>

namespace {

class obj_Deck_Gun : public obj_Guns {
public:
    explicit obj_Deck_Gun(const Mount& mount) : obj_Guns(Kind::obj_Deck_Gun, mount) {}

private:
    void fire(Combatant& target) override { game().create<obj_Gunshot>(muzzle(), shot_at(target)); }
};

/// The artillery.
class obj_Distance_Cannon : public obj_Guns {
public:
    explicit obj_Distance_Cannon(const Mount& mount) : obj_Guns(Kind::obj_Distance_Cannon, mount) {}

private:
    void end_step() override
    {
        // The base step destroys the turret when its hull is gone; offer_hint checks exists()
        // first, so it can still be called after that.
        obj_Guns::end_step();
        if (Player_Side == Side::Player2) {
            offer_hint(HINT_ARTILLERY);
        }
    }

    void fire(Combatant& target) override
    {
        game().create<obj_Distance_Gunshot>(muzzle(), heavy_shot_at(target));
    }
};

class obj_AA_Gun : public obj_Guns {
public:
    explicit obj_AA_Gun(const Mount& mount) : obj_Guns(Kind::obj_AA_Gun, mount) {}

private:
    void end_step() override
    {
        obj_Guns::end_step();
        if (Player_Side == Side::Player1) {
            offer_hint(HINT_AA_GUN);
        }
    }

    // The reverse of the base order: a ship is considered only when no aircraft is found.
    Combatant* find_target() const override
    {
        Combatant* const aircraft = air_target();
        return aircraft != nullptr ? aircraft : surface_target();
    }

    void fire(Combatant& target) override { game().create<obj_AA_Gunshot>(muzzle(), shot_at(target)); }
};

/// Fires the missiles of its rack one by one, at rockets before aircraft.
class obj_SAM : public obj_Guns {
public:
    explicit obj_SAM(const Mount& mount) : obj_Guns(Kind::obj_SAM, mount) {}

private:
    static constexpr int refill_alarm = 3;
    static constexpr int refill_time = 45;
    static constexpr double rack_width = 30;

    // Either alarm refills the whole rack and ends a reload. The base class ignores refill_alarm,
    // so that index is handled only here.
    void on_alarm(int index) override
    {
        obj_Guns::on_alarm(index);
        if (index == reload_alarm || index == refill_alarm) {
            Reloading = false;
            Current_Missile = 1;
        }
    }

    Combatant* find_target() const override
    {
        Combatant* const flying = find_rocket_or_aircraft(game(), Player_Side, Center, Air_Range);
        return flying != nullptr ? flying : surface_target();
    }

    void fire(Combatant& target) override
    {
        const Point rail = rack_position(Current_Missile++);
        // The missile sets off along the line from its rail to the target, not along the barrel.
        // It takes no Shot, so this turret's accuracy and damage terms do not reach it.
        game().create<obj_Missile>(rail, Player_Side, &target, bearing(rail, target.position()),
                                   obj_Missile::Launcher::SAM);
        // The clock starts with the first missile and later ones do not restart it, so the refill
        // comes 45 steps after the first launch, not the last.
        if (alarm[refill_alarm] <= 0) {
            alarm[refill_alarm] = refill_time;
        }
    }

    void draw_ammunition(Canvas& canvas) const override
    {
        if (Reloading) {
            return;
        }
        // fire moves Current_Missile past each rail it empties, so these are the rails still
        // loaded.
        for (int rail = Current_Missile; rail <= Shots_Per_Round; ++rail) {
            canvas.draw_sprite(spr_Missile, rack_position(rail),
                               {.scale = {0.4, 0.198}, .angle = image_angle});
        }
    }

    Point rack_position(int rail) const
    {
        // The rails lie evenly about the turret's centre: with two shots per round the spacing is
        // 30 / 3 = 10, which puts rail 1 at -5 and rail 2 at +5.
        const double spacing = rack_width / (Shots_Per_Round + 1);
        return moved(position(), image_angle + 180, spacing * rail - rack_width / 2);
    }

    int Current_Missile = 1;
};

/// The rocket launcher.
class obj_Rocket : public obj_Guns {
public:
    explicit obj_Rocket(const Mount& mount) : obj_Guns(Kind::obj_Rocket, mount) {}

private:
    /// The next rocket lies on the rail for this long before it can be fired.
    static constexpr int steps_on_rail = 30;

    void fire(Combatant& target) override { game().create<obj_Rocket_Fire>(muzzle(), heavy_shot_at(target)); }

    void draw_ammunition(Canvas& canvas) const override
    {
        if (!Reloading || alarm[reload_alarm] < steps_on_rail) {
            draw_rocket(canvas, position(), loaded_rocket_scale, image_angle, Player_Side);
        }
    }
};

} // namespace

obj_Guns& mount_gun(Kind kind, Battle_Unit& hull, double offset)
{
    Game& game = hull.game();
    const obj_Guns::Mount mount{.hull = hull, .offset = offset};
    // Each kind is created at the hull's centre; obj_Guns::on_create then moves it out to its
    // offset.
    switch (kind) {
    case Kind::obj_Deck_Gun: return game.create<obj_Deck_Gun>(hull.position(), mount);
    case Kind::obj_Distance_Cannon: return game.create<obj_Distance_Cannon>(hull.position(), mount);
    case Kind::obj_AA_Gun: return game.create<obj_AA_Gun>(hull.position(), mount);
    case Kind::obj_SAM: return game.create<obj_SAM>(hull.position(), mount);
    case Kind::obj_Rocket: return game.create<obj_Rocket>(hull.position(), mount);
    default: throw std::logic_error("only a gun can be mounted");
    }
}
