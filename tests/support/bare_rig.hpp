#pragma once

#include "support/rig.hpp"

/// Runs the runtime alone: an empty room of 1000 x 1000, its top left 100 x 200 shown on a GUI of that size.
class Bare_Rig : public Rig {
public:
    static constexpr Room first_room{.name = "first", .size = {1000, 1000}, .view = {0, 0, 100, 200}};

    Bare_Rig() : Rig([](const Devices& devices) { return std::make_unique<Bare_World>(devices); }, {}) {}

private:
    struct Bare_World : World {
        explicit Bare_World(const Devices& devices) : World(devices, {100, 200}) { enter_room(first_room); }
    };
};
