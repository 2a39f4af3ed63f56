#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <string_view>

struct Sprite;
class World;

/// A picture repeated behind everything in the room.
struct Background_Layer {
    const Sprite* sprite = nullptr;
    bool visible = true;
    Point offset;
    Point speed; ///< Added to the offset every frame.
    Scale scale;
    double alpha = 1;
};

/// Rooms are constants, told apart by their address.
struct Room {
    std::string_view name;
    Size size;
    Rect view; ///< The part that is shown on entering.
    Color color = colors::black;
    int frame_rate = 30;

    /// Places the persistent instances: only on the first visit, and before `furnish`.
    void (*furnish_once)(World&) = nullptr;
    /// Sets the background layers and places the other instances, on every visit.
    void (*furnish)(World&) = nullptr;
};
