#pragma once

#include "platform/instance_store.hpp"
#include "platform/object.hpp"
#include "platform/pointer.hpp"
#include "platform/random.hpp"
#include "platform/room.hpp"

#include <array>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

class Audio;
class Canvas;
class Particle_System;
class Save_Folder;

/// What a world is handed. All of it outlives the world.
struct Devices {
    Canvas& canvas;
    Audio& audio;
    Save_Folder& save_folder;
    Random& entropy; ///< Where new seeds come from.
};

/// One run of a game: its instances, its room and its frames.
class World {
public:
    World(const Devices& devices, Size gui_size);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    Random random;         ///< For the rules.
    Random effects_random; ///< For what is only seen or heard, so that changing an effect changes no outcome.
    int frame_rate = 30;
    Rect view;                  ///< The part of the room that fills the screen.
    Handle<Object> view_target; ///< The view stays centred on it, as far as the room reaches.
    std::array<Background_Layer, 8> backgrounds;

    Audio& audio() const { return devices.audio; }
    Save_Folder& save_folder() const { return devices.save_folder; }
    const Pointer& pointer() const { return current_pointer; }
    std::uint64_t frame_count() const { return frames_run; }
    void reseed();

    /// Makes an instance from `arguments` and runs its whole creation.
    /// It takes part in the frame from the next stage that begins.
    template <typename T, typename... Arguments>
    T& create(Point position, Arguments&&... arguments)
    {
        void* const memory = instances.allocate(sizeof(T));
        T* const instance = new (memory) T(std::forward<Arguments>(arguments)...);
        bring_to_life(*instance, position, memory, sizeof(T));
        return *instance;
    }

    /// Every instance of a kind or family, in creation order. Creating and destroying meanwhile is safe.
    template <typename T>
    Visit<T> all() const
    {
        return instances.visit<T>();
    }

    /// The oldest instance, or null.
    template <typename T>
    T* first() const
    {
        const Visit<T> visit = all<T>();
        return visit == visit.end() ? nullptr : &*visit;
    }

    /// The oldest instance of a kind that is known to be there.
    template <typename T>
    T& the() const
    {
        T* const instance = first<T>();
        if (instance == nullptr) {
            report_missing(typeid(T));
        }
        return *instance;
    }

    template <typename T>
    bool any() const
    {
        return first<T>() != nullptr;
    }

    template <typename T>
    int count() const
    {
        int total = 0;
        for (Visit<T> visit = all<T>(); visit != visit.end(); ++visit) {
            ++total;
        }
        return total;
    }

    template <typename T>
    void destroy_all()
    {
        for (T& instance : all<T>()) {
            instance.destroy();
        }
    }

    const Room& room() const { return *current_room; }
    bool in_room(const Room& room) const { return current_room == &room; }

    /// Changes the room once this frame has ended. Only persistent instances come along.
    void go_to_room(const Room& room) { next_room = &room; }

    /// Asks whoever runs the frames for a new world in place of this one.
    void restart() { restart_asked = true; }
    bool wants_restart() const { return restart_asked; }

    void run_frame(const Pointer& pointer);

    Point gui_to_room(Point gui) const;
    Point room_to_gui(Point in_room) const;

protected:
    void enter_room(const Room& room);

private:
    friend class Object;
    friend class Particle_System;

    struct Drawn {
        double depth;
        std::size_t order;
        Object* object; ///< Either this or `particles`.
        const Particle_System* particles;
    };

    [[noreturn]] static void report_missing(const std::type_info& kind);
    void bring_to_life(Object& instance, Point position, void* memory, std::size_t bytes);

    void run_event(void (Object::*event)());
    void run_alarms();
    void run_input();
    void run_pointer_event(void (Object::*anywhere)(), void (Object::*inside)());
    void move_scenery();
    void follow_view_target();
    void sort_by_depth();
    void draw_room();
    void draw_gui();

    Devices devices;
    Size gui_size;
    const Room* current_room = nullptr;
    const Room* next_room = nullptr;
    std::vector<const Room*> visited_rooms;
    Pointer current_pointer;
    std::uint64_t frames_run = 0;
    bool restart_asked = false;
    std::vector<std::pair<Object*, std::size_t>> due_alarms;
    std::vector<Drawn> drawing_order;
    std::vector<Particle_System*> particle_systems;
    // Last, so that the instances go first: they may own particle systems.
    Instance_Store instances;
};
