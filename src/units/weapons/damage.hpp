#pragma once

#include "platform/geometry.hpp"

class Object;
class Random;

/// What a shooter hands to its shell, rocket or torpedo.
struct Shot_Terms {
    double Surface_Accuracy = 0;
    double Air_Accuracy = 0;
    double Crit_Chance = 0;
    double Surface_Damage = 0;
    double Surface_Minimum_Damage = 0;
    double Air_Damage = 0;
    double Air_Minimum_Damage = 0;
};

/// `minimum` and up to `maximum` more. A critical hit, whose chance is in percent, doubles the second part.
double scr_Damage(Random& random, double minimum, double maximum, double critical_chance);

/// Each point of `accuracy` takes ten percent off a certain hit.
bool roll_hit(Random& random, double accuracy);

/// A point on the target's box within half a quadrant of its centre. Also where a submarine splashes.
Point scr_Randomize_Target_Hit(Random& random, const Object& target);

/// The same within a whole quadrant.
Point scr_Randomize_Target_Miss(Random& random, const Object& target);
