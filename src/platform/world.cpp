/*
 * Runs a game frame by frame. Each frame places the pointer, sends the instances their events in a
 * fixed order, moves scenery and view, and draws the room and then the GUI. A requested room
 * change waits until the drawing is done, and the sweep comes last. The alarm and drawing lists
 * hold plain pointers, so instances in them are asked whether they still exist before they are
 * used.
 */
#include "platform/world.hpp"

#include "platform/canvas.hpp"
#include "platform/particles.hpp"

#include <algorithm>
#include <string>

World::World(const Devices& devices, Size gui_size)
    : random(devices.entropy.next()), effects_random(devices.entropy.next()), devices(devices),
      gui_size(gui_size)
{
}

void World::reseed()
{
    // The effects stream runs on undisturbed.
    random = Random(devices.entropy.next());
}

void World::run_frame(const Pointer& pointer)
{
    current_pointer = pointer;
    // This uses the view as the last frame left it, before the view follows its target again.
    current_pointer.room = gui_to_room(pointer.gui);

    run_event(&Object::animate);
    run_alarms();
    run_input();
    run_event(&Object::step);
    run_event(&Object::move);
    run_event(&Object::collide);
    run_event(&Object::end_step);
    move_scenery();
    // After all movement and before drawing, so that the picture is centred on the target's place
    // in this frame.
    follow_view_target();
    draw_room();
    draw_gui();

    if (next_room != nullptr) {
        // The request is cleared before entering, so one made while the room is being furnished
        // survives until the end of the next frame.
        enter_room(*std::exchange(next_room, nullptr));
    }
    instances.sweep();
    ++frames_run;
}

Point World::gui_to_room(Point gui) const
{
    // With a view 320 wide from 100 and a GUI 640 wide, x = 320 becomes 100 + 320 * 0.5 = 260.
    return {view.left + gui.x * (view.width() / gui_size.width),
            view.top + gui.y * (view.height() / gui_size.height)};
}

Point World::room_to_gui(Point in_room) const
{
    return {(in_room.x - view.left) * (gui_size.width / view.width()),
            (in_room.y - view.top) * (gui_size.height / view.height())};
}

void World::enter_room(const Room& room)
{
    // The old instances must go before the room is furnished, or the new ones would be destroyed
    // with them.
    for (Object& instance : all<Object>()) {
        if (!instance.persistent) {
            instance.destroy();
        }
    }
    current_room = &room;
    frame_rate = room.frame_rate;
    view = room.view;
    view_target = {};
    backgrounds = {};

    if (std::ranges::find(visited_rooms, &room) == visited_rooms.end()) {
        visited_rooms.push_back(&room);
        if (room.furnish_once != nullptr) {
            room.furnish_once(*this);
        }
    }
    if (room.furnish != nullptr) {
        room.furnish(*this);
    }
}

void World::report_missing(const std::type_info& kind)
{
    throw std::logic_error(std::string("there is no instance of ") + kind.name());
}

void World::bring_to_life(Object& instance, Point position, void* memory, std::size_t bytes)
{
    // The world, position and ticket are set first, so that `on_create` can rely on them.
    instance.home = this;
    instance.set_position(position);
    instance.ticket = instances.adopt(instance, memory, bytes);
    instance.on_create();
}

void World::run_event(void (Object::*event)())
{
    for (Object& instance : all<Object>()) {
        (instance.*event)();
    }
}

// Every alarm is counted down before any fires, so that one set by another's firing keeps its full time.
void World::run_alarms()
{
    due_alarms.clear();
    for (Object& instance : all<Object>()) {
        for (std::size_t index = 0; index < instance.alarm.size(); ++index) {
            // An alarm set to 1 fires at the next countdown; one at 0 or below stands still.
            if (instance.alarm[index] > 0 && --instance.alarm[index] == 0) {
                due_alarms.emplace_back(&instance, index);
            }
        }
    }
    for (const auto& [instance, index] : due_alarms) {
        // An earlier firing may have destroyed this instance or set its alarm anew, and either
        // cancels this one.
        if (instance->exists() && instance->alarm[index] == 0) {
            // Switched off before the call, so that the handler can set it again.
            instance->alarm[index] = Object::alarm_off;
            instance->on_alarm(static_cast<int>(index));
        }
    }
}

void World::run_input()
{
    if (current_pointer.pressed) {
        run_pointer_event(&Object::on_press, &Object::on_press_inside);
    }
    if (current_pointer.right_pressed) {
        run_event(&Object::on_right_press);
    }
    // A press also counts as held, so its frame runs the press events and then the hold events.
    if (current_pointer.held) {
        run_pointer_event(&Object::on_hold, &Object::on_hold_inside);
    }
    if (current_pointer.released) {
        run_pointer_event(&Object::on_release, &Object::on_release_inside);
    }
}

void World::run_pointer_event(void (Object::*anywhere)(), void (Object::*inside)())
{
    for (Object& instance : all<Object>()) {
        if (instance.shape().contains(instance.on_gui_layer ? current_pointer.gui : current_pointer.room)) {
            (instance.*inside)();
        }
        // The inside event runs first and may destroy the instance, which then misses the second
        // one.
        if (instance.exists()) {
            (instance.*anywhere)();
        }
    }
}

void World::move_scenery()
{
    for (Background_Layer& layer : backgrounds) {
        layer.offset = layer.offset + layer.speed;
    }
    for (Particle_System* system : particle_systems) {
        system->advance();
    }
}

void World::follow_view_target()
{
    if (!view_target) {
        return;
    }
    const auto within_room = [](double center, double length, double room_length) {
        // With a view of 320 in a room of 1000, the centre stays within 160..840. In a room
        // smaller than the view, the outer `max` wins and the view starts at 0.
        return std::max(length / 2, std::min(center, room_length - length / 2));
    };
    const Point center{within_room(view_target->x, view.width(), room().size.width),
                       within_room(view_target->y, view.height(), room().size.height)};
    view = Rect::around(center, view.width(), view.height());
}

void World::sort_by_depth()
{
    drawing_order.clear();
    for (Object& instance : all<Object>()) {
        if (instance.visible) {
            drawing_order.push_back({instance.depth, drawing_order.size(), &instance, nullptr});
        }
    }
    for (const Particle_System* system : particle_systems) {
        drawing_order.push_back({system->depth(), drawing_order.size(), nullptr, system});
    }
    // Greater depths are drawn first and so lie behind. The sort is not stable, so `order` settles
    // ties: instances in creation order, then particle systems.
    std::ranges::sort(drawing_order, [](const Drawn& a, const Drawn& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
}

void World::draw_room()
{
    Canvas& canvas = devices.canvas;
    canvas.begin_frame(room().color);
    canvas.show_area(view);
    for (const Background_Layer& layer : backgrounds) {
        if (layer.sprite != nullptr && layer.visible && layer.alpha > 0) {
            canvas.draw_tiled(*layer.sprite, layer.offset, {.scale = layer.scale, .alpha = layer.alpha});
        }
    }
    sort_by_depth();
    for (const Drawn& drawn : drawing_order) {
        if (drawn.object == nullptr) {
            drawn.particles->draw(canvas);
        } else if (drawn.object->exists()) {
            drawn.object->draw(canvas);
        }
    }
}

void World::draw_gui()
{
    devices.canvas.show_area({0, 0, gui_size.width, gui_size.height});
    for (const Drawn& drawn : drawing_order) {
        if (drawn.object != nullptr && drawn.object->exists()) {
            drawn.object->draw_gui(devices.canvas);
        }
    }
}
