/*
 * Shows one technology in the tree for both sides and lets the player research or upgrade it. What
 * the node looks like and what its button does are worked out afresh from the players' records,
 * through state and the small upgrade tests, so nothing here needs updating after a purchase.
 * Science opens a new technology, oil pays for further levels, and the command level caps both.
 * One chosen node also watches for the moment to show the tutorial hints.
 */
#include "hub/arms_race/tech_node.hpp"

#include "assets.hpp"
#include "core/data/texts.hpp"
#include "core/data/unit_types.hpp"
#include "core/game_info.hpp"
#include "core/player_records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/tutorial_popup.hpp"
#include "hub/arms_race/stat_panel.hpp"
#include "hub/progress.hpp"
#include "units/effects/flashes.hpp"

#include <string>

namespace {

constexpr int research_hint_delay = 15;
constexpr int upgrade_hint_delay = 30;
constexpr int purchase_flash_steps = 10;

constexpr double mark_spacing = UI_x(0.038);
constexpr Point enemy_shadow_offset{UI_x(0.015), UI_y(0.02)};

} // namespace

obj_Tech_Node::obj_Tech_Node(obj_Arms_Race& screen, Kind type, double icon_scale)
    : obj_AR_Node(screen, {.Name = scr_Lookup(type).name,
                           .Description = scr_Lookup(type).description,
                           .Icon = scr_Lookup(type).icon,
                           .Icon_Scale = icon_scale}),
      Value(type)
{
}

Node_State obj_Tech_Node::state() const
{
    const obj_Player1& player = game().player1();
    // Ownership is tested first, so a technology the player has stays GOT_IT even where the
    // command level would allow none of it.
    if (player.owns(Value)) {
        return GOT_IT;
    }
    // A cap of 0 means the command level does not allow the technology at all.
    if (g_Command_Level_Tech(Value, player.Command_Level) == 0) {
        return UNAVAILABLE;
    }
    return player.Science > 0 ? CAN_BUY : AVAILABLE;
}

int obj_Tech_Node::Player_Level() const
{
    // An unowned technology counts as level 0, so its popup shows the starting figures.
    return state() == GOT_IT ? game().player1().tech_level(Value) : 0;
}

int obj_Tech_Node::Upgrade_Oil_Price() const
{
    return upgrade_oil_price(Value, Player_Level());
}

bool obj_Tech_Node::is_below_cap() const
{
    // With a cap of 2, level 1 may still rise and level 2 may not.
    return Player_Level() < g_Command_Level_Tech(Value, game().player1().Command_Level);
}

bool obj_Tech_Node::oil_covers_upgrade() const
{
    // Oil equal to the price is enough. Ownership is required because an unowned technology is
    // paid for with science.
    return state() == GOT_IT && game().player1().Oil >= Upgrade_Oil_Price();
}

bool obj_Tech_Node::can_upgrade_now() const
{
    return oil_covers_upgrade() && is_below_cap();
}

void obj_Tech_Node::create_popup_buttons()
{
    // The button is made whatever the state and stays invisible over the painted one; whether a
    // press does anything is decided when it comes.
    Do_Button_ID = &add_popup_button({UI_x(0.65), UI_y(0.68)});
}

void obj_Tech_Node::run()
{
    // One node does the watching for the whole tree, so a hint is not scheduled once per node. The
    // upgrade hint therefore depends on this technology being upgradable.
    if (Value == Kind::obj_Destroyer) {
        schedule_hints();
    }
    if (Do_Button_ID && Do_Button_ID->take_press()) {
        research_or_upgrade();
    }
}

void obj_Tech_Node::schedule_hints()
{
    // One hint at most is scheduled by this node, and none while the screen refuses presses.
    if (Tutorial_Message_Sent || !screen->takes_presses()) {
        return;
    }
    if (scr_Popup_Qualify(game(), HINT_RESEARCH)) {
        // Marked as sent when scheduled rather than when shown, 15 steps later.
        game().info().Popup_Sent[HINT_RESEARCH] = true;
        Tutorial_Message_Sent = true;
        alarm[research_hint_alarm] = research_hint_delay;
    } else if (scr_Popup_Qualify(game(), HINT_UPGRADES) && can_upgrade_now()) {
        Tutorial_Message_Sent = true;
        alarm[upgrade_hint_alarm] = upgrade_hint_delay;
    }
}

void obj_Tech_Node::on_alarm(int index)
{
    if (index == research_hint_alarm) {
        point_out(*this, HINT_RESEARCH, GUI_y(0.3));
    } else {
        point_out(*this, HINT_UPGRADES, GUI_y(0.2));
    }
}

void obj_Tech_Node::research_or_upgrade()
{
    // The state is read at the press, so the same open popup can research a technology and then
    // upgrade it. A press that can do neither returns before the flash.
    if (state() == CAN_BUY) {
        scr_AR_New_Tech(game(), Value);
    } else if (can_upgrade_now()) {
        scr_AR_Upgrade_Tech(game(), Value);
    } else {
        return;
    }
    game().create<obj_Flash_Bang>(position(), purchase_flash_steps);
}

void obj_Tech_Node::draw_node(Canvas& canvas) const
{
    const bool enemy_has = game().player2().owns(Value);
    // The enemy's plate goes first so that the player's is painted over it.
    if (enemy_has) {
        draw_enemy_standing(canvas);
    }
    switch (state()) {
    case UNAVAILABLE:
        // With the enemy owning it, draw_enemy_standing has already put a plate and icon in this
        // place, and a faint player's plate would cover them.
        if (!enemy_has) {
            draw_plate(canvas, false, 0.2, UI_Whitish);
            draw_icon(canvas, 0.2, UI_Whitish);
        }
        break;
    case AVAILABLE:
        draw_plate(canvas, false, 0.75);
        draw_icon(canvas, 0.5);
        break;
    case CAN_BUY:
        draw_plate(canvas, Blink_On, Blink_On ? 1 : 0.75);
        draw_icon(canvas, 0.8);
        break;
    case GOT_IT:
        // An owned node blinks just while an upgrade is both affordable and allowed.
        draw_plate(canvas, Blink_On && can_upgrade_now(), 1);
        draw_icon(canvas, 1);
        draw_level_marks(canvas, Side::Player1, 1);
        break;
    }
}

/// The enemy's plate lies behind the player's like a shadow, or takes its place while the player has none.
void obj_Tech_Node::draw_enemy_standing(Canvas& canvas) const
{
    const int AI_Level = game().player2().tech_level(Value);
    // A technology the enemy holds at level 0 has no lit marks yet, so the plate itself blinks to
    // point out the news.
    const double plate_alpha = Player_2_Blink && AI_Level == 0 && !Blink_On ? 0.5 : 1;
    if (state() == UNAVAILABLE) {
        canvas.draw_sprite(spr_AR_Enemy_Node, position(), {.alpha = plate_alpha});
        draw_icon(canvas, 0.8);
    } else {
        canvas.draw_sprite(spr_AR_Enemy_Node, position() + enemy_shadow_offset, {.alpha = plate_alpha});
    }
    const bool marks_lit = !Player_2_Blink || (Blink_On && AI_Level <= 1);
    draw_level_marks(canvas, Side::Player2, marks_lit ? 1 : 0.5);
}

void obj_Tech_Node::draw_level_marks(Canvas& canvas, Side side, double alpha) const
{
    const bool players = side == Side::Player1;
    const bool to_the_right = y < UI_y(0.5);
    // Marks run to the right of nodes in the upper half and to the left in the lower half. The two
    // sides' rows are offset by half a spacing up and down, so they lie one spacing apart and do
    // not cover each other.
    Point at = position() + Point{spr_AR_Node.width * (to_the_right ? 0.8 : -0.7),
                                  spr_AR_Node.height * 0.3 + mark_spacing * (players ? -0.5 : 0.5)};
    for (int mark = 1; mark <= highest_tech_level; ++mark) {
        // At level 2 the two marks nearest the plate are lit and those further out stay empty.
        const bool reached = game().player(side).tech_level(Value) >= mark;
        canvas.draw_sprite(players ? spr_AR_Level_Mark : spr_AR_Enemy_Level_Mark, at,
                           {.frame = reached ? 1 : 0, .alpha = alpha});
        at.x += to_the_right ? mark_spacing : -mark_spacing;
    }
}

void obj_Tech_Node::draw_popup_details(Canvas& canvas) const
{
    // An UNAVAILABLE node does not open its popup, so anything not owned can be called available
    // here.
    const std::string standing =
        state() == GOT_IT ? texts::level + std::to_string(Player_Level()) : texts::available;
    canvas.draw_text(standing, {UI_x(0.6), UI_y(0.28)}, centered({.font = AR12, .color = UI_WhitishBlue}));
    draw_action(canvas);

    // The figures switch between present and next as Blink_On flips. At the highest level they
    // stand still, since stats_of leaves no next values there.
    const bool preview = Blink_On && oil_covers_upgrade();
    draw_stat_panel(canvas, stats_of(game().player1(), Value, Player_Level()),
                    {.numbers = preview, .bars = preview && is_below_cap()});
}

void obj_Tech_Node::draw_action(Canvas& canvas) const
{
    const Color blinking = Blink_On ? colors::green : colors::white;
    if (state() != GOT_IT) {
        // The research caption is the same with or without science; blinking tells the player that
        // it can be bought now.
        draw_right_button(canvas, texts::research_one_science, state() == CAN_BUY ? blinking : UI_Whitish);
    } else if (is_below_cap()) {
        const std::string price = std::to_string(Upgrade_Oil_Price()) + " " + texts::oil;
        draw_right_button(canvas, texts::upgrade + (" (" + price + ")"),
                          oil_covers_upgrade() ? blinking : UI_Whitish);
    } else {
        draw_right_button(canvas, texts::level_limit, UI_Whitish);
    }
}
