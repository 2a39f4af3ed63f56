#pragma once

#include "core/game.hpp"
#include "core/screen.hpp"
#include "core/ui/fader.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr double button_depth = -2;

/// A button does nothing by itself. Its owner keeps a handle to it, polls it and raises its `Draw_Alpha`.
class Button : public Game_Object, public Fader {
public:
    bool Pressed = false; ///< Stays up until the owner clears it.
    bool Locked = false;
    bool GUI_Draw = false; ///< Drawn and touched on the GUI layer, not in the room.
    bool Fade_Away_And_Disappear = false;

    /// Whether it was pressed; the press is used up.
    [[nodiscard]] bool take_press() { return std::exchange(Pressed, false); }

    /// One step toward full opacity, or toward none unless `Show`. One that is fading away is left to go.
    void fade_to_full();

    /// Where it takes presses, in the coordinates of its layer.
    virtual Rect press_area() const = 0;

    /// Where a finger must be to press it.
    Point tap_point() const;

protected:
    Button() { depth = button_depth; }

    Point finger() const;

    /// A button's sprite has the frames normal, pressed and locked.
    int frame_for(bool looks_locked) const { return looks_locked ? 2 : static_cast<int>(Pressed); }

    virtual void draw_button(Canvas& canvas) = 0;

private:
    void draw(Canvas& canvas) final;
    void draw_gui(Canvas& canvas) final;
    void fade_and_draw(Canvas& canvas);
};

/// A picture with frames for normal, pressed and locked. It takes no press while it is locked, while the game
/// is paused or while somebody else's message is on the screen.
class obj_Generic_Button : public Button {
public:
    /// The box is as large as the sprite, and also works while a message is only waiting on the map.
    enum class Press_Shape : std::uint8_t { Sprite_Mask, Box_Around_Origin };

    /// A picture of what the button stands for, shown while it is neither locked nor for sale.
    struct Overlay {
        const Sprite* sprite = nullptr;
        double scale = 1;
        double rotation = 0;
        Point offset;
        std::vector<double> gun_offsets; ///< A deck gun is drawn at each, along the overlay's axis.
    };

    /// A negative x scale mirrors the picture.
    explicit obj_Generic_Button(const Sprite& sprite, Scale scale = 1)
        : Button_Sprite(&sprite), Image_Scale(scale)
    {
    }

    const Sprite* Button_Sprite;
    Scale Image_Scale;
    bool Draw_Button_Sprite = true;
    std::optional<Color> Override_Color;
    Overlay Image_Overlay;
    bool shows_question_mark = false;

    std::string Write_Message; ///< The caption.
    bool Write_ARText = false; ///< The caption is in the smaller lettering of the hub.
    Color Write_Color = colors::white;

    std::optional<int> Scrap_Cost;
    std::optional<int> Inventory;
    bool Selling_Mode = false; ///< Offers a purchase. Lifting the finger on it then unlocks it.

    Press_Shape press_shape = Press_Shape::Sprite_Mask;
    const Sound* Press_Sound = nullptr;
    bool answers_message = false; ///< A message's own button.

    Rect press_area() const override;

private:
    void on_press() override;
    void on_release() override;
    void draw_button(Canvas& canvas) override;

    Mask sprite_shape() const;
    bool is_blocked_by_message() const;
    Color price_color() const;
    void draw_overlay(Canvas& canvas) const;
    void draw_price_and_stock(Canvas& canvas) const;
    void draw_offer(Canvas& canvas) const;
    void draw_caption(Canvas& canvas) const;
};

/// A text on a plate. It takes presses whatever the game's state and, unless it needs two taps, also while
/// it is locked.
class obj_Rectangle_Button : public Button {
public:
    static constexpr Size usual_size{UI_x(0.325), UI_y(0.05)};

    explicit obj_Rectangle_Button(std::string text = {}, Size size = usual_size)
        : Text(std::move(text)), size(size)
    {
    }

    std::string Text;
    Size size;
    Color Background_Color = colors::white; ///< Green makes it a blinking call to action.
    Color Text_Color = UI_Blue;
    Font My_Font = AR20;

    bool Confirmation_Required = false; ///< The first tap only raises `Confirming`, which the owner clears.
    bool Confirming = false;
    std::string Confirmation_Text;
    std::string Unavailable_Text; ///< What a two-tap button says while it is locked.

    bool Can_Press = false; ///< In the room it takes no press for its first moments.

    Rect plate() const { return Rect::around(position(), size.width, size.height); }
    Rect press_area() const override;

private:
    void on_create() override;
    void on_alarm(int index) override;
    void on_press() override;
    void draw_button(Canvas& canvas) override;

    bool calls_to_action() const { return Background_Color == colors::green; }
    Color plate_color() const;
    double plate_alpha() const;
    Text_Style caption_style(Color color) const;
    void draw_single_tap(Canvas& canvas) const;
    void draw_two_tap(Canvas& canvas) const;
    void draw_glow(Canvas& canvas) const;

    bool blink = true;
};

/// Easy and Hard on the title screen.
class obj_Main_Menu_Button : public Button {
public:
    explicit obj_Main_Menu_Button(std::string text) : Text(std::move(text)) {}

    std::string Text;

    Rect press_area() const override { return Rect::around(position(), UI_x(0.325), UI_y(0.1)); }

private:
    void on_press() override;
    void draw_button(Canvas& canvas) override;
};
