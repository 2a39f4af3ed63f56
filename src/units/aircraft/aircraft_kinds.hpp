#pragma once

#include "units/aircraft/aircraft.hpp"

/// Fires missiles at the aircraft ahead of it.
class obj_Fighter : public obj_Aircraft {
public:
    explicit obj_Fighter(const Orders& orders);

private:
    static constexpr int refill_alarm = 1;

    void on_create() override;
    void on_alarm(int index) override;
    void step() override;

    Combatant* sense() const override;
    bool attack(Combatant* target) override;
    void on_out_of_ammo() override;

    bool Reloading_Ammo = false;
};

/// Bombs the surface targets that it passes over.
class obj_Bomber : public obj_Aircraft {
public:
    explicit obj_Bomber(const Orders& orders);

private:
    void on_create() override;
    void draw(Canvas& canvas) override;

    Combatant* sense() const override;
    bool attack(Combatant* target) override;

    int Full_Ammo = 0;
};
