/*
 * Paints the Mission Control card on the GUI layer in one of three states. A message that has the
 * screen replaces the whole card; one that is still waiting leaves the card in place but takes
 * over the status strip and the bottom bar; without a message both bars follow the card's own
 * status. The lower well then holds either stars and rewards or the readiness gauge, as
 * `shows_stars` decides. Nothing is kept between frames: all of it is derived from the card, the
 * game and the blink phase.
 */
#include "hub/mission_control/level_card.hpp"

#include "assets.hpp"
#include "campaign/incoming_message.hpp"
#include "campaign/level_record.hpp"
#include "core/data/texts.hpp"
#include "core/game_info.hpp"
#include "core/screen.hpp"
#include "core/ui/plate.hpp"
#include "core/ui/style.hpp"
#include "hub/resource_bar.hpp"

namespace {

// Parts a ready fleet from an unready one, in the same percent as `Combat_Readiness`.
constexpr double ready_percent = 50;

constexpr Rect top_band{0, 0, x_GUI_End, UI_y(0.075)};
constexpr Rect status_strip{0, 0, x_GUI_End, UI_y(0.02)};
constexpr Point top_line{x_GUI_Half, 44};

// The body and the sub-header are both drawn from this one corner, so the coordinates below are
// absolute and must be moved along with it.
constexpr Point card_corner{0, 654};
constexpr Point title_center{x_GUI_Half, 698};
constexpr Point portrait_center{112, 550};

constexpr Point readiness_caption{x_GUI_Half, 1018};
constexpr Rect readiness_bar = Rect::around({x_GUI_Half, 1070}, 500, 36);
constexpr Point briefing_center{x_GUI_Half, 872};

constexpr Point middle_star{x_GUI_Half, 804};
constexpr double star_spacing = 96;
constexpr Point objective_center{x_GUI_Half, 916};
constexpr Rect lower_well{94, 990, 656, 1114};
constexpr Point rewards_caption{x_GUI_Half, 1018};
constexpr Point rewards_center{x_GUI_Half, 1072};
constexpr double reward_spacing = 210;

/// The frames of the card's body and sub-header.
enum Card_Tint : std::uint8_t { Blue, Green, Red };

// The order of the enumerators is the order of the frames in the star sprite, since the value is
// passed on as the frame.
enum Star_Frame : std::uint8_t { Gold, Hollow };

// Readiness decides the tint only for a level that is not a replay; a replay is blue however weak
// the fleet is.
Card_Tint tint_of(const Level_Card& card)
{
    if (card.is_replay) {
        return Blue;
    }
    return card.Combat_Readiness > ready_percent ? Green : Red;
}

Color status_color(const Level_Card& card)
{
    if (card.is_replay) {
        return UI_Blue;
    }
    return card.Combat_Readiness >= ready_percent ? colors::green : UI_Red;
}

Color sender_color(const obj_Incoming_Message& message)
{
    return message.Message_Evil ? UI_Red : colors::green;
}

// The order matters: the half-transparent band darkens the card sprites beneath it, and the strip
// comes last because it covers the top of that same band and must keep its full colour.
void draw_frame(Canvas& canvas, Card_Tint tint, Color strip_color)
{
    canvas.draw_sprite(spr_MC_Body, card_corner, {.frame = tint});
    canvas.draw_sprite(spr_MC_SubHeader, card_corner, {.frame = tint});
    canvas.fill_rectangle(top_band, {.color = colors::black, .alpha = 0.5});
    canvas.fill_rectangle(status_strip, {.color = strip_color});
}

void draw_open_message(Canvas& canvas, const obj_Incoming_Message& message)
{
    draw_frame(canvas, message.Message_Evil ? Red : Green, sender_color(message));
    // A message may come without a portrait. One that has it fades in with the message's own
    // progress, while the frame stands at once.
    if (message.Message_TouXiang != nullptr) {
        canvas.draw_sprite(*message.Message_TouXiang, portrait_center, {.alpha = message.Fade_In});
    }
    canvas.draw_text(texts::incoming_message, top_line, centered({.font = AR20}));
}

// The caption sits half the tab's height above the bottom edge, nudged down by 4, so it follows
// the tab if the sprite's height changes.
void draw_bottom_bar(Canvas& canvas, const char* caption, Color color)
{
    canvas.draw_sprite(spr_MC_Tab, {0, y_GUI_End}, {.color = color});
    canvas.draw_text(caption, {x_GUI_Half, y_GUI_End - spr_MC_Tab.height / 2 + 4},
                     centered({.font = AR30, .color = colors::black, .fit_width = UI_x(0.6)}));
}

void draw_description(Canvas& canvas, const Level_Card& card)
{
    // With stars on show the text moves down to make room for their row. The wrap width is divided
    // by the same 1.1 that scales the text, so the two numbers must change together.
    canvas.draw_text(card.Description_Text, card.shows_stars ? objective_center : briefing_center,
                     centered({.font = AR12,
                               .color = UI_Whitish,
                               .scale = 1.1,
                               .wrap_width = UI_x(0.85) / 1.1,
                               .line_spacing = 35}));
}

void draw_readiness(Canvas& canvas, double percent, Color color)
{
    canvas.draw_text(texts::combat_readiness, readiness_caption, centered({.font = AR12, .color = color}));
    draw_gauge(canvas, readiness_bar, percent / 100, {color}, color);
}

// Earned stars are gold and bright, the next one to win is hollow and pulses with `blink`, and
// later ones stay dim. With one star earned, star 2 alternates between alpha 1 and 0.5 while star
// 3 stays at 0.5. With all earned, nothing pulses.
void draw_stars(Canvas& canvas, int earned, bool blink)
{
    for (int star = 1; star <= most_stars; ++star) {
        const bool bright = star <= earned || (star == earned + 1 && blink);
        // Star 2 is the fixed middle: star 1 lies 96 to its left and star 3 lies 96 to its right.
        // The row is centred only as long as there are three.
        canvas.draw_sprite(spr_MC_Star, middle_star + Point{(star - 2) * star_spacing, 0},
                           {.frame = star <= earned ? Gold : Hollow, .alpha = bright ? 1 : 0.5});
    }
}

void draw_rewards(Canvas& canvas, const std::vector<Level_Card::Reward>& rewards, Color icon_color)
{
    canvas.draw_text(texts::rewards, rewards_caption, centered({.font = AR12, .color = UI_WhitishBlue}));
    // Starts half the row's width left of the centre. Two rewards lie 105 to either side of it,
    // and a single one lies exactly on it. The size is cast before 1 is taken off, because an
    // unsigned zero would wrap round.
    Point at = rewards_center - Point{reward_spacing * (static_cast<double>(rewards.size()) - 1) / 2, 0};
    for (const Level_Card::Reward& reward : rewards) {
        // The amount ends at a fixed point and the icon stands just beyond it, so longer numbers
        // grow to the left and never push the icon.
        canvas.draw_text("+" + std::to_string(reward.amount), at + Point{18, 0},
                         {.font = AR20,
                          .color = UI_Whitish,
                          .align = Align::Right,
                          .vertical_align = Vertical_Align::Middle});
        canvas.draw_sprite(*reward.icon, at + Point{46, 0},
                           {.scale = reward.icon_scale, .color = icon_color});
        at.x += reward_spacing;
    }
}

} // namespace

void draw_level_card(const Game& game, Canvas& canvas, const Level_Card& card, bool blink)
{
    const auto* const message = game.first<obj_Incoming_Message>();
    // An open message hides everything else, resources and title included, hence the early return.
    if (message != nullptr && message->has_the_screen()) {
        draw_open_message(canvas, *message);
        return;
    }

    // This message has not been opened yet. The card stays readable, and the flashing caption with
    // the sender's colour in the strip calls for attention.
    if (message != nullptr) {
        draw_frame(canvas, tint_of(card), sender_color(*message));
        draw_bottom_bar(canvas, texts::incoming_message, blink ? colors::green : colors::white);
    } else {
        draw_frame(canvas, tint_of(card), status_color(card));
        draw_bottom_bar(canvas, texts::to_arms_race, status_color(card));
    }
    // Drawn after the frame, whose dark band would otherwise cover the line.
    scr_Draw_Resources(game, canvas, top_line.y, UI_WhitishBluishWhite);
    canvas.draw_text(card.title, title_center, centered({.font = AR20, .color = UI_WhitishBlue}));
    draw_description(canvas, card);

    draw_well(canvas, lower_well);
    const Color juicy = game.info().UI_Juicy;
    if (card.shows_stars) {
        draw_stars(canvas, card.Star_Number, blink);
        draw_rewards(canvas, card.rewards, juicy);
    } else {
        draw_readiness(canvas, card.Combat_Readiness, juicy);
    }
}
