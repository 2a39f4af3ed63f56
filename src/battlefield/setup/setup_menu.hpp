#pragma once

#include "core/game.hpp"

#include <vector>

class obj_Generic_Button;
class obj_Match_Setup;

/// What fills the match setup's panel for a while.
class Setup_Menu : public Game_Object {
public:
    /// The menu goes at once, and its buttons fade away.
    void close();

protected:
    explicit Setup_Menu(obj_Match_Setup& setup);

    obj_Generic_Button& add_button(Point at, double scale);

    virtual void answer_presses() {}
    virtual void draw_page(Canvas& canvas) = 0;

    Handle<obj_Match_Setup> setup;

private:
    void step() final;
    void draw(Canvas& canvas) final;

    std::vector<Handle<obj_Generic_Button>> buttons;
};
