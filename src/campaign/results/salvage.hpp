#pragma once

#include "core/game.hpp"

/// Something flung off at random and drawn to its goal ever faster.
class Flying_Salvage : public obj_Battle {
protected:
    Flying_Salvage(Point goal, double first_pull, double pull_growth);

    void on_create() override;

    /// One step of its flight. True once it lies on the goal.
    bool fly();

private:
    Point goal;
    double Suck_Speed;
    double pull_growth;
    Point own_flight;
};

/// A piece of scrap on its way into the scrap counter.
class obj_Scrap_Salvage : public Flying_Salvage {
public:
    explicit obj_Scrap_Salvage(Point counter, double first_pull = 1);

private:
    void on_create() override;
    void step() override;

    virtual bool is_caught(bool on_goal) const { return on_goal; }

    double spin = 0;
    bool Home = false;
};

/// A piece of scrap on its way into the Scrap Factory's corner.
class obj_Scrap_Factory_Salv : public obj_Scrap_Salvage {
public:
    obj_Scrap_Factory_Salv();

private:
    bool is_caught(bool on_goal) const override;
};

/// A gun won in the battle. It flies to its slot, and fades with the rewards.
class obj_Gun_Salvage : public Flying_Salvage {
public:
    obj_Gun_Salvage(Kind gun, Point slot) : Flying_Salvage(slot, 1, 1), Gun(gun) {}

    const Kind Gun;
    bool Home = false;

private:
    static constexpr int settle_alarm = 0;

    void on_alarm(int /*index*/) override { settled = true; }
    void step() override;
    void draw(Canvas& canvas) override;

    bool settled = false;
};

/// The corner of the results in which the Scrap Factory's store is counted up by its share.
class Factory_Corner {
public:
    Factory_Corner() = default;
    Factory_Corner(int store, int share) : Pre_Factory_Scrap(store), Factory_Scrap(share) {}

    void step(bool shown);
    void draw(Canvas& canvas) const;

private:
    int Pre_Factory_Scrap = 0;
    int Factory_Scrap = 0;
    int Scrap_Factory_Write = 0;
    double Scrap_Factory_Alpha = 0;
};

/// Six pieces of scrap for the counter, for a reward that comes from no wreck.
void fling_scrap_from_screen_edges(Game& game, Point counter);
