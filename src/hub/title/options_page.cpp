/*
 * Shows the credits and lets the player delete a save or bring one back from its backup. A fixed
 * table of plans is turned into buttons when the page is created, and each step asks those buttons
 * for presses and carries out what was chosen. The buttons are objects of their own, so closing
 * has to remove them along with the page.
 */
#include "hub/title/options_page.hpp"

#include "assets.hpp"
#include "core/ui/buttons.hpp"
#include "hub/saves/campaign_save.hpp"

namespace {

using Action = obj_Options_Page::Action;

constexpr const char* Version_Number = "1.0.4";
constexpr double page_depth = 5;
constexpr Size button_size{UI_x(0.32), UI_y(0.1)};

// locked_text is what a locked button says. For a deletion it means there is no save; for a
// recovery it means the work is done, because that button is locked only after succeeding.
struct Option_Plan {
    Action action;
    Difficulty_Level difficulty;
    const char* text;
    const char* confirmation_text;
    const char* locked_text;
};

constexpr std::array<Option_Plan, 4> option_plans{{
    {Action::Delete, DIFFICULTY_EASY, "DELETE EASY SAVE", "CONFIRM DELETION", "NO EASY SAVE FILE"},
    {Action::Delete, DIFFICULTY_HARD, "DELETE HARD SAVE", "CONFIRM DELETION", "NO HARD SAVE FILE"},
    {Action::Recover, DIFFICULTY_EASY, "RECOVER EASY SAVE", "OVERWRITE EASY?", "COMPLETE"},
    {Action::Recover, DIFFICULTY_HARD, "RECOVER HARD SAVE", "OVERWRITE HARD?", "COMPLETE"},
}};

struct Credit {
    const char* name;
    const char* role;
};

constexpr std::array<Credit, 3> credits{{
    {"The Ready Deck developers", "Artwork"},
    {"FluidR3 Mono samples (MIT)", "Music"},
    {"The Ready Deck developers", "Character Art"},
}};

constexpr Point panel_center{x_Half, 335};
constexpr double credits_left = 75;
constexpr double credits_right = 675;
constexpr double credit_spacing = 60;

obj_Rectangle_Button& create_button(Game& game, const Option_Plan& plan)
{
    const Point at{UI_x(plan.difficulty == DIFFICULTY_EASY ? 0.275 : 0.725),
                   UI_y(plan.action == Action::Delete ? 0.8 : 0.55)};
    auto& button = game.create<obj_Rectangle_Button>(at, plan.text, button_size);
    button.GUI_Draw = true;
    button.Draw_Alpha = 1;
    button.Text_Color = colors::black;
    button.Confirmation_Required = true;
    button.Confirmation_Text = plan.confirmation_text;
    button.Unavailable_Text = plan.locked_text;
    // Only a deletion can start locked. A recovery button is made only when there is a backup, so
    // it starts on offer.
    button.Locked = plan.action == Action::Delete && !has_campaign(game.save_folder(), plan.difficulty);
    return button;
}

void draw_credits(Canvas& canvas)
{
    const Text_Style line = centered({.font = AR12});
    canvas.draw_text("By the Ready Deck developers", {x_Half, 132}, line);
    for (const double y : {159, 163}) {
        canvas.draw_line({credits_left, y}, {credits_right, y}, {});
    }
    canvas.draw_text("With the help of:", {x_Half, 200}, line);

    double y = 255;
    // The rows stand at 255, 315 and 375. A fourth would land at 435, on top of the closing line
    // at 440.
    for (const Credit& credit : credits) {
        Text_Style style = line;
        style.align = Align::Left;
        canvas.draw_text(credit.name, {credits_left, y}, style);
        style.align = Align::Right;
        canvas.draw_text(credit.role, {credits_right, y}, style);
        y += credit_spacing;
    }
    canvas.draw_text("Thanks for Playing!", {x_Half, 440}, line);

    const Text_Style small_print = centered({.font = AR12, .alpha = 0.5});
    canvas.draw_text(Version_Number, {x_Half, 492}, small_print);
    canvas.draw_text("Lettering: the Play font (SIL OFL 1.1)", {x_Half, 528}, small_print);
}

} // namespace

// The pointer is good only while the button lives; close destroys the buttons.
obj_Rectangle_Button* obj_Options_Page::button_for(Action action, Difficulty_Level difficulty) const
{
    for (const Option& option : options) {
        if (option.action == action && option.difficulty == difficulty) {
            return option.button.get();
        }
    }
    return nullptr;
}

// The buttons go first, while the page still holds their handles. Without this they would stay on
// the title screen.
void obj_Options_Page::close()
{
    for (Option& option : options) {
        option.button.destroy();
    }
    destroy();
}

void obj_Options_Page::on_create()
{
    depth = page_depth;
    for (const Option_Plan& plan : option_plans) {
        // A deletion is offered even with no save, as a locked button, while a recovery without a
        // backup is left out.
        if (plan.action == Action::Delete || has_backup(game().save_folder(), plan.difficulty)) {
            options.push_back({plan.action, plan.difficulty, &create_button(game(), plan)});
        }
    }
}

void obj_Options_Page::step()
{
    for (const Option& option : options) {
        answer(option);
    }
}

// Carries out the option once its button reports a press. The question the button was asking is
// closed whether or not the call succeeds, and the call's result becomes the lock.
void obj_Options_Page::answer(const Option& option)
{
    obj_Rectangle_Button& button = *option.button;
    if (!button.take_press()) {
        return;
    }
    button.Confirming = false;
    // Only what has been done is shown as done. After a failure the button is on offer again.
    Save_Folder& folder = game().save_folder();
    button.Locked = option.action == Action::Delete ? delete_save(folder, option.difficulty)
                                                    : recover_save(folder, option.difficulty);
}

// The order matters: the half-black layer dims only the background, because the panel and the text
// are drawn after it.
void obj_Options_Page::draw(Canvas& canvas)
{
    canvas.draw_sprite(spr_Promotion_BG, {x_Left, y_Top});
    canvas.fill_rectangle(home_view, {.color = colors::black, .alpha = 0.5});
    canvas.draw_sprite(spr_Credits_Panel, panel_center);
    draw_credits(canvas);
}
