#pragma once

#include "core/game.hpp"

/// Bursts of explosions, every third step and growing, for as long as the blast lasts.
class Timed_Blast {
public:
    struct Plan {
        int length;
        double size;
        double first_depth; ///< Of the first explosion of a burst.
        double second_depth;
        double radius = 0; ///< Of the disc that burns. 0: the blast stays on its source's own shape.
        bool debris = false;
    };

    bool Super_Explosion_Finished = false;

    /// One step of the blast.
    void run(const Game_Object& source, const Plan& plan);

    /// One step of the blast that ends a battle. The last one destroys the carrier.
    void scr_Super_Explode(Game_Object& carrier);

private:
    int Time_Spent = 0;
};

/// The sea of fire under a special bomb. It is only seen: the bomb has dealt the damage.
class Bomb_Blast : public obj_Particles {
protected:
    explicit Bomb_Blast(const Timed_Blast::Plan& plan) : plan(plan) {}

    void on_create() override;

private:
    void step() override;

    Timed_Blast::Plan plan;
    Timed_Blast blast;
};

class obj_Firebomb_Explosion : public Bomb_Blast {
public:
    obj_Firebomb_Explosion();
};

class obj_MOAB_Explosion : public Bomb_Blast {
public:
    obj_MOAB_Explosion();

private:
    void on_create() override;
};
