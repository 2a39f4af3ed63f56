#pragma once

#include "units/ships/scrap_assembly.hpp"
#include "units/ships/ship.hpp"

/// What the destroyer, the cruiser and the battleship share.
class Warship : public obj_Ships {
protected:
    using obj_Ships::obj_Ships;

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    virtual void offer_hints() = 0;
    virtual void draw_afloat(Canvas& canvas) = 0;

private:
    void build_from_scrap();
    void animate_threat();
    void sail();
    void sink();

    Scrap_Assembly assembly;
};

class obj_Destroyer : public Warship {
public:
    obj_Destroyer();

private:
    void offer_hints() override;
    void draw_afloat(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;
};

/// A cruiser or battleship: the first of each kind to appear is introduced with a hint.
class Capital_Ship : public Warship {
protected:
    Capital_Ship(Kind kind, const Sprite& sprite, Scale scale);

private:
    void offer_hints() override;
    void on_alarm(int index) override;

    bool Tutorial_Message_Sent = false;
};

class obj_Cruiser : public Capital_Ship {
public:
    obj_Cruiser();

private:
    void draw_afloat(Canvas& canvas) override;
};

class obj_Battleship : public Capital_Ship {
public:
    obj_Battleship();

private:
    void draw_afloat(Canvas& canvas) override;
};
