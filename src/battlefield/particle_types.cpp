/*
 * Defines the looks and motion of the battle's particles as constant data, with no code that runs
 * during play. The small helpers build the values for the start, middle and end of a particle's
 * life, and the types below combine them with ranges for life, size, speed and direction. Fields
 * that a type does not name keep the defaults of Particle_Type.
 */
#include "battlefield/particle_types.hpp"

#include "assets.hpp"

namespace {

// Ends at 359 because 360 would be the same direction as 0.
constexpr Particle_Value any_direction{.high = 359};
constexpr Particle_Value wandering_direction{.high = 359, .wiggle = 10};
constexpr double up_the_screen = 90;

// Falls evenly to nothing: 0.5 gives 0.5, 0.25 and 0.
constexpr Over_Life<double> fading_from(double alpha)
{
    return {alpha, alpha / 2, 0};
}

// The middle value is an even mix, so white to black passes through grey.
constexpr Over_Life<Color> turning(Color first, Color last)
{
    return {first, mix(first, last, 0.5), last};
}

constexpr Over_Life<Color> always(Color color)
{
    return {color, color, color};
}

} // namespace

// The header's extern declaration gives this constant external linkage. Without that include,
// constexpr would keep it private to this source file and other files could not link to it. The
// same holds for the types below.
constexpr Particle_Type Ripple{
    .sprite = &spr_Particle_Ring,
    .alpha = fading_from(0.1),
    .shortest_life = 30,
    .longest_life = 60,
    .size = {.low = 0.1, .high = 0.5, .change = 0.01},
    .speed = {.low = 0, .high = 3, .change = -0.1},
    .direction = any_direction,
};

// Starts and ends invisible and is brightest in mid-life, unlike Spark, which starts at full
// strength. Equal speed limits give all sparks the same starting speed.
constexpr Particle_Type UISpark{
    .sprite = &spr_Particle_Spark,
    .color = always(colors::green),
    .alpha = {0, 1, 0},
    .shortest_life = 20,
    .longest_life = 30,
    .size = {.low = 0.1, .high = 0.2, .change = 0.01},
    .speed = {.low = 3, .high = 3, .change = -0.1},
    .direction = any_direction,
};

// Gravity points up the screen here, so the sparks are drawn upwards whichever way they set out.
constexpr Particle_Type Spark{
    .sprite = &spr_Particle_Spark,
    .color = always(colors::green),
    .alpha = fading_from(1),
    .shortest_life = 7,
    .longest_life = 30,
    .size = {.low = 0.1, .high = 0.3, .change = 0.01},
    .speed = {.low = 3, .high = 10, .change = -0.1},
    .direction = any_direction,
    .gravity = 0.2,
    .gravity_direction = up_the_screen,
};

// Names its three colours itself, since turning would put a plain mix of yellow and red in the
// middle.
constexpr Particle_Type Spark3{
    .sprite = &spr_Particle_Pixel,
    .color = {colors::yellow, colors::orange, colors::red},
    .alpha = {0.8, 0.5, 0},
    .shortest_life = 3,
    .longest_life = 20,
    .size = {.low = 0.5, .high = 1, .change = 0.01},
    .speed = {.low = 0.5, .high = 1, .change = -0.05, .wiggle = 0.2},
    .direction = wandering_direction,
};

constexpr Particle_Type part_Fire{
    .sprite = &spr_Fire,
    .alpha = fading_from(0.5),
    .shortest_life = 10,
    .longest_life = 15,
    .size = {.low = 0.2, .high = 0.2, .change = -0.01},
    .speed = {.low = 0.5, .high = 1, .change = -0.05},
    .direction = wandering_direction,
};

// Sets neither speed nor direction, so whatever motion it has comes from the defaults.
constexpr Particle_Type part_Smoke_Puff_1{
    .sprite = &spr_Smoke_Puff,
    .alpha = fading_from(0.3),
    .shortest_life = 15,
    .longest_life = 60,
    .size = {.low = 0.1, .high = 1, .change = 0.05},
};

constexpr Particle_Type part_Sm_Smoke_Puff_1{
    .sprite = &spr_Smoke_Puff,
    .color = always(colors::dark_grey),
    .alpha = fading_from(0.5),
    .shortest_life = 5,
    .longest_life = 10,
    .size = {.low = 0.1, .high = 0.1, .change = 0.01},
};

constexpr Particle_Type part_Med_Smoke_Puff_1{
    .sprite = &spr_Particle_Smoke,
    .color = turning(colors::white, colors::black),
    .alpha = fading_from(0.5),
    .shortest_life = 7,
    .longest_life = 15,
    .size = {.low = 0.05, .high = 0.1, .change = 0.01},
};

// Fades in as well as out, so the long-lived smoke does not pop into view. Its directions span
// only ten degrees around 180, which makes a narrow stream instead of a cloud.
constexpr Particle_Type part_Smoke_Blow{
    .sprite = &spr_Particle_Smoke,
    .color = turning(colors::white, colors::light_grey),
    .alpha = {0, 0.6, 0},
    .shortest_life = 60,
    .longest_life = 400,
    .size = {.low = 0.2, .high = 0.5, .change = 0.005},
    .speed = {.low = 0, .high = 1, .change = 0.005},
    .direction = {.low = 175, .high = 185},
};
