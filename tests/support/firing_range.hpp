#pragma once

#include "support/game_rig.hpp"
#include "units/battle_unit.hpp"

class obj_Aircraft;
class obj_Guns;

/// A target that does nothing but carry a marker and lose hit points.
class Dummy : public Battle_Unit {
public:
    static constexpr double full_hp = 100'000;

    Dummy(Side side, Target_Class type);

    double damage() const { return full_hp - HP; }

private:
    void on_create() override;
};

/// A live phase that never ends, on a board with nothing on it but the two carriers.
class Firing_Range : public Game_Rig {
public:
    explicit Firing_Range(const Battle_Plan& plan = {}, const Rig_Options& options = {});

    Dummy& dummy(Side side, Point at, Target_Class type = Target_Class::Surface);

    /// A gun that is free to fire, on a hull of its own.
    obj_Guns& gun(Kind kind, Side side, Point at);

    /// The only aircraft of a new squadron, just launched from its carrier.
    obj_Aircraft& launch(Kind kind, Side side, const std::vector<Point>& route);

    /// Steps on, and gives the steps, from 0, in which the sound was started.
    std::vector<int> steps_with(const Sound& sound, int steps);
};
