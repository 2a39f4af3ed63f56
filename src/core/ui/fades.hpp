#pragma once

#include "core/game.hpp"

/// Black over the whole screen.
class Black_Overlay : public Game_Object {
public:
    double Fade_Alpha;

protected:
    explicit Black_Overlay(double alpha);

private:
    void draw_gui(Canvas& canvas) override;
};

/// Lets a new screen appear out of black.
class Fade_From_Black : public Black_Overlay {
public:
    Fade_From_Black();

private:
    void step() override;
};

/// Darkens a screen that is about to hand over. The next screen removes it, if it is still there.
class obj_Clear_To_Black : public Black_Overlay {
public:
    obj_Clear_To_Black();

private:
    void step() override;
};
