/*
 * Gives instances their movement, animation and placed mask. Each call of move follows the ride if
 * there is one and otherwise goes by heading and speed. Destruction is passed to the world's
 * store, so destroy does not free the object itself.
 */
#include "platform/object.hpp"

#include "platform/canvas.hpp"
#include "platform/path.hpp"
#include "platform/world.hpp"

Object::Object()
{
    alarm.fill(alarm_off);
}

// Defined here because unique_ptr needs the complete Path_Ride to delete it, and the header only
// declares that class.
Object::~Object() = default;

void Object::destroy()
{
    // `home` is still null during construction, so a constructor must not call this.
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

double Object::path_progress() const
{
    return ride ? ride->position() : 0;
}

Mask Object::shape() const
{
    if (own_mask != nullptr) {
        return own_mask->placed(position(), image_scale, image_angle);
    }
    return shown_sprite != nullptr ? shown_sprite->mask.placed(position(), image_scale, image_angle) : Mask{};
}

void Object::draw_image(Canvas& canvas) const
{
    if (shown_sprite != nullptr) {
        canvas.draw_sprite(*shown_sprite, position(),
                           {.frame = static_cast<int>(image_frame),
                            .scale = image_scale,
                            .angle = image_angle,
                            .color = image_tint,
                            .alpha = image_opacity});
    }
}

void Object::animate()
{
    if (shown_sprite == nullptr || animation_speed == 0) {
        return;
    }
    image_frame += animation_speed;
    if (image_frame >= shown_sprite->frames) {
        // Subtracting keeps the fraction, so the pace stays even: with 4 frames, 4.2 becomes 0.2.
        image_frame -= shown_sprite->frames;
        on_animation_end();
    }
}

void Object::move()
{
    if (ride) {
        const Point next = ride->advance();
        // Between equal points bearing gives 0, which would turn a resting rider to the right.
        if (next != position()) {
            heading = bearing(position(), next);
        }
        set_position(next);
    } else if (speed != 0) {
        set_position(moved(position(), heading, speed));
    }
}
