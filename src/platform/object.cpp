#include "platform/object.hpp"

#include "platform/canvas.hpp"
#include "platform/path.hpp"
#include "platform/world.hpp"

Object::Object()
{
    alarm.fill(alarm_off);
}

Object::~Object() = default;

void Object::destroy()
{
    home->instances.retire(*this);
}

void Object::set_position(Point position)
{
    x = position.x;
    y = position.y;
}

void Object::move_toward(Point goal, double new_speed)
{
    heading = bearing(position(), goal);
    speed = new_speed;
}

void Object::start_path(const Path& path, double path_speed, Path_End at_end)
{
    ride = std::make_unique<Path_Ride>(path, path_speed, at_end);
    set_position(path.start());
}

void Object::end_path()
{
    ride.reset();
}

double Object::path_position() const
{
    return ride ? ride->position() : 0;
}

Mask Object::shape() const
{
    if (mask_index != nullptr) {
        return mask_index->placed(position(), image_scale, image_angle);
    }
    return sprite_index != nullptr ? sprite_index->mask.placed(position(), image_scale, image_angle) : Mask{};
}

void Object::draw_self(Canvas& canvas) const
{
    if (sprite_index != nullptr) {
        canvas.draw_sprite(*sprite_index, position(),
                           {.frame = static_cast<int>(image_index),
                            .scale = image_scale,
                            .angle = image_angle,
                            .color = image_blend,
                            .alpha = image_alpha});
    }
}

void Object::animate()
{
    if (sprite_index == nullptr || image_speed == 0) {
        return;
    }
    image_index += image_speed;
    if (image_index >= sprite_index->frames) {
        image_index -= sprite_index->frames;
        on_animation_end();
    }
}

void Object::move()
{
    if (ride) {
        const Point next = ride->advance();
        if (next != position()) {
            heading = bearing(position(), next);
        }
        set_position(next);
    } else if (speed != 0) {
        set_position(moved(position(), heading, speed));
    }
}
