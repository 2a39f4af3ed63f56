#pragma once

#include "units/aircraft/flying_unit.hpp"

class obj_Carriers;
class Squadron_Record;

/// A fighter or a bomber: it takes off, flies its squadron's route, fights on the way and lands.
class obj_Aircraft : public Flying_Unit {
public:
    struct Orders {
        Squadron_Record& squadron;
        Side side;
        double offset; ///< Pixels to the left of the squadron's track.
    };

    Handle<Squadron_Record> Squad_Instance;
    double Offset;
    int j = 0; ///< The point of the route that it is heading for.
    int Ammo = 0;
    bool Landing = false;
    bool Afterburning = false;
    bool Flare_On = false;

    /// The recall at the start of a tactical phase: it vanishes, and a token brings half its cost home.
    void scr_Aircraft_Return_Ready();

protected:
    struct Airframe {
        int Ready_Cost;
        int Reload_Time;
        double Final_Image_Size;
        double Image_ScaleUp;
        double touch_down_shrink; ///< A factor on `Image_ScaleUp` over the deck.
        double Image_Angle_Correction;
    };

    obj_Aircraft(Kind kind, const Airframe& airframe, const Orders& orders);

    static constexpr int reload_alarm = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;

    /// What its sensor sees.
    virtual Combatant* sense() const = 0;

    /// Says whether it used a missile or a bomb.
    virtual bool attack(Combatant* target) = 0;
    virtual void on_out_of_ammo() {}

    int tech_level() const;

private:
    /// The point that walks the route. The aircraft keeps formation beside it.
    struct Path_Finder {
        Point position;
        double direction = 0;
        double speed = 0;

        void head_for(Point goal, double pace);
    };

    obj_Carriers* own_carrier() const;
    void scr_Aircraft_Behavior();
    void take_off();
    void fly_route();
    void lead_along_route(double pace);
    void scr_Aircraft_Behavior_Flare_On();
    void use_weapon();
    void watch_for_target();
    void land();
    void scr_Landing();
    void die();
    void leave_squadron();
    void return_to_carrier();
    void trail_afterburner() const;
    bool both_carriers_exist() const;

    Airframe airframe;
    Path_Finder leader;
    double Adjusted_Direction = 0;
    bool Approach = false; ///< Past the landing point.
    int Afterburner_Timer = 90;
    bool Can_Shoot = false;
    bool Target_Aquired = false;
    Handle<Combatant> TargetID;
};

/// Launches a fighter or a bomber as number `index`, from 1, of a line of `line_size`.
/// The player's starts at `deck_point`, the enemy's where its squadron stands.
obj_Aircraft& scr_Deploy_Aircraft(Squadron_Record& squadron, Kind kind, Side side, int line_size, int index,
                                  Point deck_point = {});
