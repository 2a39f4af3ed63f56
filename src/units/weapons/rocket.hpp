#pragma once

#include "units/weapons/shells.hpp"

/// A rocket launcher's shot, which a missile can bring down.
class obj_Rocket_Fire : public Aimed_Shot {
public:
    explicit obj_Rocket_Fire(const Shot& shot);

    bool Death_Spiral = false;

private:
    void step() override {}
    void end_step() override;
    void draw(Canvas& canvas) override;

    void show_launch() override;
    void strike(Combatant& target) override;
    void leave_trail() const override;

    void start_spiral();
    void spiral();

    double spin = 0;
};

/// A rocket with its side's colour on it, in flight or on its launcher.
void draw_rocket(Canvas& canvas, Point at, Scale scale, double angle, Side side);

inline constexpr Scale loaded_rocket_scale{0.65, 0.4};
