#pragma once

#include "core/game.hpp"

#include <vector>

class obj_Rectangle_Button;

/// The credits, over the buttons that delete a save or recover it from its backup.
class obj_Options_Page : public Game_Object {
public:
    enum class Action : std::uint8_t { Delete, Recover };

    /// Null for a recovery that has no backup.
    obj_Rectangle_Button* button_for(Action action, Difficulty_Level difficulty) const;

    /// Takes the page and its buttons away.
    void close();

private:
    struct Option {
        Action action;
        Difficulty_Level difficulty;
        Handle<obj_Rectangle_Button> button;
    };

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void answer(const Option& option);

    std::vector<Option> options;
};
