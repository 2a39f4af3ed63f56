#pragma once

class Canvas;
class Game;
class obj_Squadron;

/// The radar screen on which a flight path is drawn. It sweeps in over its first frames.
class Radar_Overlay {
public:
    void draw(Canvas& canvas, const obj_Squadron& squadron);

    /// How far the battle behind it has been dimmed.
    double darkness() const { return Draw_Black_Rectangle; }

private:
    void animate();
    void draw_grid(Canvas& canvas) const;
    void draw_contacts(Canvas& canvas, const Game& game) const;
    void draw_gun_ranges(Canvas& canvas, const Game& game) const;

    int frames_shown = 0;
    double Draw_Black_Rectangle = 0;
    double dim = 0;
    double bright = 0;
    bool Bright_Flared = false;
};
