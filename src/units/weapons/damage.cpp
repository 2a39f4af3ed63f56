/*
 * Rolls the chances of a shot: its damage, whether it hits and where it lands.
 */
#include "units/weapons/damage.hpp"

#include "battlefield/board.hpp"
#include "platform/object.hpp"
#include "platform/random.hpp"

namespace {

constexpr int aim_point_draws = 20;

Point point_on(Random& random, const Object& target, double reach)
{
    const Rect box = target.bounding_box();
    for (int draw = 0; draw < aim_point_draws; ++draw) {
        const Point point = target.position() + Point{random.real(-reach, reach), random.real(-reach, reach)};
        if (box.contains(point)) {
            return point;
        }
    }
    // After 20 draws outside the box the centre is used, so the search always ends.
    return target.position();
}

} // namespace

double scr_Damage(Random& random, double minimum, double maximum, double critical_chance)
{
    const bool critical = critical_chance > random.real(0, 100);
    return minimum + maximum * random.real(0, 1) * (critical ? 2 : 1);
}

bool roll_hit(Random& random, double accuracy)
{
    // An accuracy of 3 makes draws below 30 miss, which leaves a 70 percent chance; 0 always hits.
    return random.real(0, 100) >= 10 * accuracy;
}

Point scr_Randomize_Target_Hit(Random& random, const Object& target)
{
    return point_on(random, target, x_Quad_Width / 2);
}

Point scr_Randomize_Target_Miss(Random& random, const Object& target)
{
    return point_on(random, target, x_Quad_Width);
}
