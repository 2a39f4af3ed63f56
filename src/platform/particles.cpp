/*
 * Moves and draws crowds of short-lived sprites. A system enters itself in its world's list while
 * it lives, and the world advances it once a frame before drawing it by depth among the instances.
 * A burst draws each particle's starting values at random; later frames change them by the rules
 * of the type it points to, until its age reaches its life. All chance comes from the world's
 * effects stream.
 */
#include "platform/particles.hpp"

#include "platform/canvas.hpp"
#include "platform/world.hpp"

#include <algorithm>

namespace {

double mix(double from, double to, double share)
{
    return from + (to - from) * share;
}

template <typename T>
T value_at(const Over_Life<T>& values, double share_of_life)
{
    // Each half of the life has its own blend: at 0.75 the share is 0.75 * 2 - 1 = 0.5, half way
    // from the second value to the third.
    return share_of_life < 0.5 ? mix(values[0], values[1], share_of_life * 2)
                               : mix(values[1], values[2], share_of_life * 2 - 1);
}

double wiggle(const Particle_Value& value, Random& random)
{
    return value.wiggle == 0 ? 0 : random.real(-value.wiggle, value.wiggle);
}

} // namespace

Particle_System::Particle_System(World& world, double depth) : world(world), drawing_depth(depth)
{
    world.particle_systems.push_back(this);
}

Particle_System::~Particle_System()
{
    std::erase(world.particle_systems, this);
}

void Particle_System::burst(const Particle_Type& type, Point at, int count)
{
    Random& random = world.effects_random;
    const bool moves = type.speed.high != 0 || type.speed.change != 0;
    for (int made = 0; made < count; ++made) {
        // Members in braces are evaluated in order, so direction, speed, size and life are drawn
        // in that sequence. Reordering them changes what a seed gives.
        particles.push_back({
            .type = &type,
            .position = at,
            .heading = moves ? moved({}, random.real(type.direction.low, type.direction.high), 1) : Point{},
            .speed = random.real(type.speed.low, type.speed.high),
            .size = random.real(type.size.low, type.size.high),
            .age = 0,
            .life = random.integer(type.shortest_life, type.longest_life),
        });
    }
}

void Particle_System::advance()
{
    for (Particle& particle : particles) {
        const Particle_Type& type = *particle.type;
        ++particle.age;
        // The size keeps its wiggle, so strays add up from frame to frame. The speed's wiggle
        // below shifts one move and is then forgotten.
        particle.size =
            std::max(0.0, particle.size + type.size.change + wiggle(type.size, world.effects_random));
        particle.speed = std::max(0.0, particle.speed + type.speed.change);
        steer(particle);
        particle.position = particle.position +
                            particle.heading * (particle.speed + wiggle(type.speed, world.effects_random));
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particle_System::steer(Particle& particle)
{
    const Particle_Type& type = *particle.type;
    if (const double turn = type.direction.change + wiggle(type.direction, world.effects_random); turn != 0) {
        particle.heading = moved({}, bearing({}, particle.heading) + turn, 1);
    }
    if (type.gravity != 0) {
        // Gravity is added to the velocity, which is then split again into a speed and a heading
        // of length 1. Speed 3 with gravity 4 at a right angle gives speed 5. At speed 0 there is
        // no direction to keep, and dividing would fail.
        const Point velocity = moved(particle.heading * particle.speed, type.gravity_direction, type.gravity);
        particle.speed = distance({}, velocity);
        particle.heading = particle.speed > 0 ? velocity * (1 / particle.speed) : Point{};
    }
}

void Particle_System::draw(Canvas& canvas) const
{
    if (!canvas.is_watched()) {
        return;
    }
    for (const Particle& particle : particles) {
        const Particle_Type& type = *particle.type;
        const double share_of_life = static_cast<double>(particle.age) / particle.life;
        canvas.draw_sprite(*type.sprite, particle.position,
                           {.frame = static_cast<int>(share_of_life * type.sprite->frames),
                            .scale = particle.size,
                            .color = value_at(type.color, share_of_life),
                            .alpha = value_at(type.alpha, share_of_life)});
    }
}
