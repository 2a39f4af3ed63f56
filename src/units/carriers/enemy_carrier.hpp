#pragma once

#include "units/carriers/carrier_base.hpp"

/// The enemy's carrier, oil rig or airfield. It holds the state of the air operations; the AI decides them.
class obj_AI_Carrier : public obj_Carriers {
public:
    obj_AI_Carrier();

    // The launch in hand.
    bool Choose_A_Squad = false;
    bool Deploying_Squadron = false;
    int Fighters_To_Deploy = 0;
    int Bombers_To_Deploy = 0;

    // Whether a squadron with that task is in the air.
    bool Response_Squad_Deployed = false;
    bool Attack_Squad_Deployed = false;
    bool Defensive_Grid_Deployed = false;
    bool Bomber_Raid_Deployed = false;
    bool Air_Support_Deployed = false;
    bool Advancing_Line_Deployed = false;

    // What the AI has made of the player's moves.
    bool Advance_The_Line = false;
    bool Player_Is_Attacking_Left = false;
    bool Player_Is_Attacking_Middle = false;
    bool Player_Is_Attacking_Right = false;
    bool Ships_Are_Attacking = false;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void draw(Canvas& canvas) override;
    void scr_Carrier_Setup_Landing_Points() override;

    void take_look();
    double full_hit_points() const;
    void launch_helicopters();
    void offer_hint();
    void ram();

    const Sprite* My_Sprite = nullptr;
    double Scale_Changer = 1;
    double My_Angle = 0;
    bool Heli_Made = false;
    bool Tutorial_Message_Sent = false;
};
