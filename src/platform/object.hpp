#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"
#include "platform/handle.hpp"
#include "platform/sprite.hpp"

#include <array>
#include <memory>

class Canvas;
class Path;
class Path_Ride;
enum class Path_End;
class World;

/// The base of every object kind. Instances are made by `World::create`.
class Object {
public:
    static constexpr int alarm_off = -1;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    double x = 0;
    double y = 0;
    double speed = 0; ///< Pixels a frame along `direction()`.
    double depth = 0; ///< A larger depth is drawn first.
    bool visible = true;
    bool persistent = false;   ///< Outlives room changes.
    bool on_gui_layer = false; ///< Its mask takes the pointer in GUI coordinates, not the room's.

    const Sprite* shown_sprite = nullptr;
    const Mask* own_mask = nullptr; ///< Without one, the sprite's mask serves.
    double image_frame = 0;
    double animation_speed = 0; ///< Frames of the sprite that pass each frame.
    Scale image_scale;
    double image_angle = 0;
    Color image_tint = colors::white;
    double image_opacity = 1;

    /// Frames until `on_alarm` is called with that index. Only a count above 0 runs.
    std::array<int, 10> alarm{};

    World& world() const { return *home; }
    bool exists() const { return ticket.is_valid(); }
    Life_Ticket life_ticket() const { return ticket; }

    /// The instance stops existing at once, and stays readable until the frame ends.
    void destroy();

    Point position() const { return {x, y}; }
    void set_position(Point position);
    double direction() const { return heading; }
    void set_direction(double degrees) { heading = wrap_angle(degrees); }
    void move_toward(Point goal, double new_speed);

    /// Rides the path where it lies, in place of moving by `speed`.
    void start_path(const Path& path, double path_speed, Path_End at_end);
    double path_progress() const;

    /// The mask where the instance stands, scaled and turned like its picture. Empty if it has none.
    Mask shape() const;
    Rect bounding_box() const { return shape().bounding_box(); }

    void draw_image(Canvas& canvas) const;

protected:
    // The events, in the order in which a frame runs them.

    /// Runs inside `World::create`, once the instance has its world and position.
    virtual void on_create() {}
    virtual void on_animation_end() {}
    virtual void on_alarm(int /*index*/) {}

    /// The pointer anywhere on the screen; `World::pointer` says where.
    virtual void on_press() {}
    virtual void on_right_press() {}
    virtual void on_hold() {}
    virtual void on_release() {}

    /// The pointer on the instance's mask.
    virtual void on_press_inside() {}
    virtual void on_hold_inside() {}
    virtual void on_release_inside() {}

    virtual void step() {}
    /// After everything has moved: the place to look for overlapping shapes.
    virtual void collide() {}
    virtual void end_step() {}

    /// Both run once a frame while the instance is visible, whether or not anybody is watching.
    virtual void draw(Canvas& canvas) { draw_image(canvas); }
    virtual void draw_gui(Canvas& /*canvas*/) {}

private:
    friend class World;

    void animate();
    void move();

    World* home = nullptr;
    Life_Ticket ticket;
    double heading = 0;
    std::unique_ptr<Path_Ride> ride;
};
