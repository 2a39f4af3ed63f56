/*
 * Offers surrender during the live phase and asks for confirmation in a dialog. State moves from
 * Hidden to Offered to Dialog, and each step either removes the button, reads the answer, opens
 * the dialog or updates the offer. Outside a mission the same dialog first opens by itself as a
 * briefing with the objective and a single answer; Simulator_Press tells the two forms apart. The
 * answers are separate button objects, which this one creates, polls and destroys.
 */
#include "squadrons/hud/surrender.hpp"

#include "assets.hpp"
#include "campaign/battle_end_camera.hpp"
#include "campaign/level_record.hpp"
#include "core/data/texts.hpp"
#include "core/game_controller.hpp"
#include "core/game_info.hpp"
#include "core/ui/buttons.hpp"
#include "units/carriers/carrier.hpp"

namespace {

constexpr double dialog_depth = -110;
constexpr Level_Kind first_level_with_surrender = Level_Kind::obj_lvl_1_4;

// The widths that bring the answers over the wells of the panel.
constexpr double lone_answer_scale = 1.5;
constexpr double paired_answer_scale = 1.24;

std::string objective_in_play(const Level_Record& level)
{
    // With one objective complete the text is that of number 2. Once the count reaches most_stars
    // there is no next one, and the scrap text takes its place.
    return level.Objective_Complete < most_stars ? level.Mission_Objective(level.Objective_Complete + 1)
                                                 : texts::destroy_carrier_for_scrap;
}

} // namespace

obj_Battle_End_Button::obj_Battle_End_Button()
{
    shown_sprite = &spr_Surrender_Button;
    on_gui_layer = true;
    depth = dialog_depth;
    image_opacity = 0;
}

void obj_Battle_End_Button::close_dialog()
{
    State = Surrender_State::Hidden;
    // This also runs when no dialog was opened, or when the briefing left OK_Button_ID unset.
    OK_Button_ID.destroy();
    Cancel_Button_ID.destroy();
}

void obj_Battle_End_Button::on_create()
{
    // The flag lives on the game controller, so a briefing that was dismissed does not come back
    // with a later button.
    Simulator_Press = !game().scr_Mission_True() && !game().controller().Simulator_Debriefed;
}

void obj_Battle_End_Button::on_press_inside()
{
    // A button that is still fading out after the live phase is Hidden, and so ignores presses.
    if (State == Surrender_State::Offered) {
        open_dialog();
    }
}

void obj_Battle_End_Button::step()
{
    if (Kill_Self || game().mode() != Screen_Mode::Battle || game().any<obj_Battle_End_Cameraman>() ||
        game().info().g_Current_Level < first_level_with_surrender) {
        // The answers are objects of their own and would outlive this one if they were not closed
        // first.
        close_dialog();
        destroy();
    } else if (State == Surrender_State::Dialog) {
        take_answer();
    } else if (Simulator_Press) {
        // The briefing needs no press and does not wait for the live phase.
        open_dialog();
    } else {
        const bool live = game().phase() == Battle_Phase::Live;
        State = live ? Surrender_State::Offered : Surrender_State::Hidden;
        image_opacity = scr_Fade_Controller(1, image_opacity, g_UI_Speed, live);
    }
}

void obj_Battle_End_Button::draw_gui(Canvas& canvas)
{
    if (State == Surrender_State::Dialog) {
        draw_dialog(canvas);
    } else {
        draw_image(canvas);
    }
}

void obj_Battle_End_Button::open_dialog()
{
    State = Surrender_State::Dialog;
    if (Simulator_Press) {
        Cancel_Button_ID = &add_answer(texts::continue_battle, {GUI_x(0.7), GUI_y(0.48)}, lone_answer_scale);
    } else {
        OK_Button_ID = &add_answer(texts::ok, {GUI_x(0.53), GUI_y(0.5)}, paired_answer_scale);
        OK_Button_ID->Write_Color = UI_Red;
        Cancel_Button_ID = &add_answer(texts::back, {GUI_x(0.8), GUI_y(0.5)}, paired_answer_scale);
    }
}

obj_Generic_Button& obj_Battle_End_Button::add_answer(const char* caption, Point right_end, double scale)
{
    // Callers give the right end, so the centre lies half the scaled width to its left: 0.75
    // sprite widths at a scale of 1.5.
    const Point center = right_end - Point{spr_Blank_Button.width * scale / 2, 0};
    auto& button = game().create<obj_Generic_Button>(center, spr_Blank_Button, Scale{scale, 1});
    button.press_shape = obj_Generic_Button::Press_Shape::Box_Around_Origin;
    button.GUI_Draw = true;
    button.Draw_Alpha = 1;
    // One less than the dialog's depth puts the answers in front of its panel.
    button.depth = depth - 1;
    button.Draw_Button_Sprite = false;
    button.Write_Message = caption;
    button.Write_Color = colors::green;
    return button;
}

void obj_Battle_End_Button::take_answer()
{
    if (OK_Button_ID && OK_Button_ID->Pressed) {
        surrender();
        close_dialog();
    } else if (Cancel_Button_ID && Cancel_Button_ID->Pressed) {
        // Clearing this lets the next step go on to the ordinary offer. Backing out of a surrender
        // takes the same path.
        Simulator_Press = false;
        game().controller().Simulator_Debriefed = true;
        close_dialog();
    }
}

void obj_Battle_End_Button::surrender()
{
    if (auto* const carrier = game().first<obj_Carrier>()) {
        // Surrender leaves the carrier in the game with no hit points; nothing else here ends the
        // battle.
        carrier->HP = 0;
    }
    if (!game().scr_Mission_True()) {
        game().current_level().scr_Objective_Lost();
    }
}

void obj_Battle_End_Button::draw_dialog(Canvas& canvas) const
{
    canvas.fill_rectangle(whole_screen, {colors::black, 0.5});
    canvas.draw_sprite(spr_Dialog_Panel, {x_GUI_Half, GUI_y(0.41)}, {.frame = Simulator_Press ? 1 : 0});
    if (Simulator_Press) {
        canvas.draw_text(objective_in_play(game().current_level()), {x_GUI_Half, GUI_y(0.32)},
                         centered({.font = Normal20, .wrap_width = UI_x(0.8), .line_spacing = 55}));
        // The briefing stops here, without the surrender question.
        return;
    }
    canvas.draw_text(texts::surrender, {x_GUI_Half, GUI_y(0.4)}, centered({.font = Normal30}));
    if (!game().scr_Mission_True()) {
        canvas.draw_text(objective_in_play(game().current_level()), {x_GUI_Half, GUI_y(0.3)},
                         centered({.font = Normal12, .wrap_width = UI_x(0.8), .line_spacing = 30}));
    }
}
