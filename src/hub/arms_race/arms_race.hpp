#pragma once

#include "core/game.hpp"

class obj_Generic_Button;

/// The family of everything on the Arms Race screen, which goes when the screen is left.
class obj_Mission_Control : public Game_Object {};

/// The tech-tree screen between battles. It creates everything else that is on it.
class obj_Arms_Race : public obj_Mission_Control {
public:
    Handle<obj_Generic_Button> OK_Button;
};
