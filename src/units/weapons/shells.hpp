#pragma once

#include "units/weapons/projectiles.hpp"

/// A shot that is rolled a hit or a miss at its first step, and then flies straight to a point on its target.
class Aimed_Shot : public obj_Projectiles {
protected:
    struct Ballistics {
        const Sprite* sprite;
        Scale start_size;
        double growth; ///< Of its size each step. Toward a surface target it shrinks again from half way.
        double Move_Speed;
        const Particle_Type* trail;
    };

    Aimed_Shot(const Shot& shot, const Ballistics& ballistics);

    void on_create() override;
    void step() override { fly(); }

    /// One step of the flight.
    void fly();

    virtual void show_launch() = 0;
    virtual Target_Class class_of(const Combatant& target) const { return target.Type; }
    virtual void strike(Combatant& target) = 0;
    virtual void leave_trail() const;

    void strike_aircraft(Combatant& target);
    void damage_surface(Combatant& target, double kick) const;

    /// The hit of an artillery shell, a rocket or a torpedo.
    void heavy_strike(Combatant& target, const Sound& first_sound, const Sound& second_sound);
    void throw_sparks() const;

private:
    void take_aim(const Combatant& target);
    void change_size();
    void recoil() const;

    Shot_Terms terms;
    Ballistics ballistics;
    Handle<Combatant> Owners_Owner;
    bool First_Step = true;
    bool Hit = false;
    Point Destination;
    double Target_Distance = 0;
};

/// A deck gun's shell.
class obj_Gunshot : public Aimed_Shot {
public:
    explicit obj_Gunshot(const Shot& shot);

private:
    void show_launch() override;
    Target_Class class_of(const Combatant& target) const override;
    void strike(Combatant& target) override;
};

class obj_Distance_Gunshot : public Aimed_Shot {
public:
    explicit obj_Distance_Gunshot(const Shot& shot);

private:
    void show_launch() override;
    void strike(Combatant& target) override;
    void leave_trail() const override;
};

class obj_AA_Gunshot : public Aimed_Shot {
public:
    explicit obj_AA_Gunshot(const Shot& shot);

private:
    void show_launch() override;
    void strike(Combatant& target) override;
};

class obj_Torpedo : public Aimed_Shot {
public:
    explicit obj_Torpedo(const Shot& shot);

private:
    void show_launch() override;
    void strike(Combatant& target) override;
    void leave_trail() const override;
};

/// Flies at the oldest of the player's surface markers, and wears the carrier down without ever sinking it.
class obj_Heli_Gunshot : public obj_Projectiles {
public:
    obj_Heli_Gunshot();

private:
    void on_create() override;
    void step() override;
};
