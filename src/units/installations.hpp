#pragma once

#include "units/gun_mounts.hpp"

/// A fixed enemy building. Its quadrant stays taken even after it is destroyed.
class Installation : public Armed_Unit {
protected:
    Installation(Kind kind, const Sprite& sprite, double scale);

    void on_create() override;
    void draw(Canvas& canvas) override;
};

/// A gun emplacement. It has no marker, so nothing ever aims at it.
class obj_Fortified_AA_Gun : public Installation {
public:
    obj_Fortified_AA_Gun();

    bool Power_Down = false;

private:
    void step() override;
};

/// Feeds every emplacement: their guns fall silent when it is destroyed.
class obj_Power_Plant : public Installation {
public:
    obj_Power_Plant();

private:
    struct Chimney {
        Point offset; ///< In the picture's own pixels.
        double Smoke_Countdown = 0;
    };

    void step() override;
    void draw(Canvas& canvas) override;
    void smoke(Chimney& chimney);

    std::array<Chimney, 2> chimneys{{{.offset = {-40, -60}}, {.offset = {80, -60}}}};
};
