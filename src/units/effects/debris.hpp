#pragma once

#include "core/game.hpp"

enum class Debris_Kind : std::uint8_t { obj_Exploding_Scrap, obj_Plane_Scrap };

/// How pieces are thrown out. Each draws its own speed and life from the ranges.
struct Debris_Burst {
    Debris_Kind kind = Debris_Kind::obj_Exploding_Scrap;
    int pieces = 1;
    double slowest = 0;
    double fastest = 0;
    double shortest_life = 0;
    double longest_life = 0;
};

inline constexpr Debris_Burst ship_wreckage{
    .pieces = 6, .slowest = 3, .fastest = 8, .shortest_life = 7, .longest_life = 25};

inline constexpr Debris_Burst aircraft_wreckage{.kind = Debris_Kind::obj_Plane_Scrap,
                                                .pieces = 5,
                                                .slowest = 5,
                                                .fastest = 7,
                                                .shortest_life = 7,
                                                .longest_life = 15};

void scr_Random_Spawner_Scrap_Explosion(Game& game, const Debris_Burst& burst, Point at, double depth);

/// Rings on the water where something has come down. On land there are none.
void scr_Splash_For_Scrap(Game& game, Point at);

/// The splash of a unit that is put on the board in a mission's setup.
void scr_Splash_Start_For_Ships(Game& game, Point at);

/// A spinning piece of metal.
class Scrap_Piece : public obj_Particles {
protected:
    void pick_look(const Sprite& sprite);
    void spin() { image_angle = wrap_angle(image_angle - Rotation); }

private:
    double Rotation = 0;
};

/// Flies off a wreck trailing smoke, and falls into the sea.
class obj_Debris : public Scrap_Piece {
public:
    obj_Debris(const Debris_Burst& burst, double piece_depth);

private:
    void on_create() override;
    void on_alarm(int index) override;
    void step() override;
    void trail_smoke() const;
    double share_of_full_size() const;

    Debris_Burst burst;
    double life = 0;
    double Full_Life = 0;
    double Biggest_Scale = 0;
};

/// One of the pieces that a bought ship pulls in and is built from. The ship moves and removes it.
class obj_Scrap_Build : public Scrap_Piece {
private:
    void on_create() override;
    void step() override { spin(); }
};
