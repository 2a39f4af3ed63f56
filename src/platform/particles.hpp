#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <array>
#include <cstddef>
#include <vector>

class Canvas;
struct Sprite;
class World;

/// A particle starts with a value between `low` and `high`, which then moves by `change` every frame.
struct Particle_Value {
    double low = 0;
    double high = 0;
    double change = 0;
    double wiggle = 0; ///< Each frame it also strays by up to this much, either way.
};

/// A value at a particle's birth, half way through its life and at its end.
template <typename T>
using Over_Life = std::array<T, 3>;

struct Particle_Type {
    const Sprite* sprite = nullptr; ///< Its frames play once over the particle's life.
    Over_Life<Color> color{colors::white, colors::white, colors::white};
    Over_Life<double> alpha{1, 1, 1};
    int shortest_life = 1;
    int longest_life = 1;
    Particle_Value size{1, 1}; ///< The sprite's scale.
    Particle_Value speed;
    Particle_Value direction;
    double gravity = 0;
    double gravity_direction = 270;
};

/// Particles that the world moves, and draws among its instances at one depth, for as long as this lives.
class Particle_System {
public:
    Particle_System(World& world, double depth);
    Particle_System(const Particle_System&) = delete;
    Particle_System& operator=(const Particle_System&) = delete;
    ~Particle_System();

    /// The type must outlive its particles.
    void burst(const Particle_Type& type, Point at, int count = 1);

    std::size_t size() const { return particles.size(); }
    double depth() const { return drawing_depth; }

private:
    friend class World;

    struct Particle {
        const Particle_Type* type;
        Point position;
        Point heading; ///< One pixel along its direction.
        double speed;
        double size;
        int age;
        int life;
    };

    void advance();
    void steer(Particle& particle);
    void draw(Canvas& canvas) const;

    World& world;
    double drawing_depth;
    std::vector<Particle> particles;
};
