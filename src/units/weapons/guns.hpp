#pragma once

#include "core/data/hints.hpp"
#include "units/battle_unit.hpp"
#include "units/weapons/projectiles.hpp"

/// A turret. It rides on a hull, finds its own targets and goes when the hull does.
class obj_Guns : public obj_Battle {
public:
    /// Where a turret sits.
    struct Mount {
        Battle_Unit& hull;
        double offset; ///< Pixels toward the bow.
    };

    Kind kind() const { return gun_kind; }

    Handle<Battle_Unit> Ship_ID;
    Side Player_Side;
    Color Radar_Color;
    Point Center; ///< Of its range circles: the hull's position.
    double Surface_Range = 0;
    double Air_Range = 0;

    bool Dont_Shoot = true;
    bool Power_Down = false;
    bool Dont_Display = false;
    Handle<Combatant> TargetID;

    /// The bearing along which the barrel points.
    double barrel() const;

protected:
    obj_Guns(Kind kind, const Mount& mount);

    static constexpr int reload_alarm = 0;
    static constexpr int next_shot_alarm = 1;

    void on_create() override;
    void on_alarm(int index) override;
    void end_step() override { scr_Gun_Behavior(); }
    void draw(Canvas& canvas) override { scr_Draw_Gun(canvas); }

    /// Surface targets first, unless a kind says otherwise.
    virtual Combatant* find_target() const;
    virtual void fire(Combatant& target) = 0;
    virtual void draw_ammunition(Canvas& /*canvas*/) const {}

    Combatant* surface_target() const;
    Combatant* air_target() const;
    Point muzzle() const;
    Shot shot_at(Combatant& target) const;
    Shot heavy_shot_at(Combatant& target) const;
    void offer_hint(Hint hint) const;

    bool Reloading = false;
    int Shots_Per_Round = 0;

private:
    void scr_Get_Info_Guns();
    void scr_Gun_Behavior();
    void follow_hull();
    void fight();
    bool aim_at(const Combatant& target);
    void sweep();
    void scr_Draw_Gun(Canvas& canvas);
    void blink_power_sign(Canvas& canvas);
    void turn_toward(double goal_bearing, double share_of_turn_speed);

    Kind gun_kind;
    double Ship_Offset;
    Shot_Terms terms;
    int Reload_Time = 0;
    int Shot_Round_Time = 0;

    bool Target_Aquired = false;
    bool Between_Rounds = false;
    int Current_Round = 0;
    double Idle_Pointing_Angle = -1;
    double Idle_Pointing_Angle_Countdown = 30;
    int Power_Blink = 60;
};

/// Makes a turret of one of the five gun kinds on the hull, for the hull's side.
obj_Guns& mount_gun(Kind kind, Battle_Unit& hull, double offset);

/// The turret picture of one of the five gun kinds.
const Sprite& scr_Whats_The_Sprite(Kind gun);

/// What is added to a barrel's bearing to give the angle of that picture.
double turret_angle_offset(Kind gun);
