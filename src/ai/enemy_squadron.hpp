#pragma once

#include "ai/strategy.hpp"
#include "squadrons/squadron_record.hpp"

class obj_AI_Carrier;

/// What the enemy's two kinds of squadron share. They act only in the live phase, and wait out the others.
class Enemy_Flight : public Squadron_Record {
protected:
    virtual void fly(obj_AI_Carrier& carrier) = 0;

    /// Launches the next line, one fighter longer than the last, out of `fighters_left`.
    void launch_fighter_line(int& fighters_left);

private:
    void step() override;

    int Squadron_Line = 1;
};

/// Launches what the enemy carrier has ordered, fighters first, and leads it along its strategy's plan.
class obj_Enemy_Squadron : public Enemy_Flight {
public:
    explicit obj_Enemy_Squadron(Squadron_Strategy strategy) : Strategy(strategy) {}

    const Squadron_Strategy Strategy;

private:
    void fly(obj_AI_Carrier& carrier) override;

    void plan();
    void launch_next(obj_AI_Carrier& carrier);
    bool has_made_way_for_next_line() const;
    void stand_down(obj_AI_Carrier& carrier);
};

/// An airfield's own patrol, which takes off once the main squadron is in the air.
class obj_Enemy_Defense_Squadron : public Enemy_Flight {
public:
    explicit obj_Enemy_Defense_Squadron(int fighters) : Fighters(fighters) {}

private:
    void fly(obj_AI_Carrier& carrier) override;

    int Fighters;
};

void scr_AI_Deploy_Squadron(obj_AI_Carrier& carrier, Squadron_Strategy strategy);
void scr_AI_Deploy_Airport_Defense(obj_AI_Carrier& carrier, int fighters);
