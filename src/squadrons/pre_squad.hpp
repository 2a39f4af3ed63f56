#pragma once

#include "core/game.hpp"

#include <vector>

class obj_Carrier;
class obj_Squadron;

/// One aircraft queued on the deck.
struct Deck_Entry {
    Kind Aircraft_Type;
    int Aircraft_Row; ///< Fighters that follow each other with one row number take off together.
    int Aircraft_Column;
    Point deck_point;
};

/// The deck list of one round: the aircraft that have been bought, in the order of their launch.
/// It makes itself the turn controller's `Current_Pre_Squad`.
class obj_Pre_Squad : public obj_Battle {
public:
    std::vector<Deck_Entry> Aircraft;
    bool Squad_Full = false;
    Handle<obj_Squadron> My_Squad;

    int Aircraft_i() const { return static_cast<int>(Aircraft.size()); }
    bool has_bombers() const;

private:
    /// Where the next aircraft will stand.
    struct Formation_Cursor {
        int row = 1;
        int column = 1;
        int rank = 1;
    };

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void refund(obj_Carrier& carrier);
    void take_paid_aircraft(const obj_Carrier& carrier);
    void make_room_for_fighter();
    void scr_New_Aircraft_On_Pre_Squad(Kind kind, const obj_Carrier& carrier);
    double y_from_last(int entries_back) const;

    Formation_Cursor cursor;
    int Ready_Value = 0;
};
