/*
 * Turns a level into its script through one table in campaign order; the assertion checks the
 * table's length, not its order.
 */
#include "ai/levels/level_scripts.hpp"

#include <array>

namespace {

// clang-format off
constexpr std::array scripts_in_campaign_order{
    scr_1_1_AI, scr_1_2_AI, scr_1_3_AI, scr_1_4_AI, scr_1_5_AI,
    scr_2_1_AI, scr_2_2_AI, scr_2_3_AI, scr_2_4_AI, scr_2_5_AI,
    scr_3_1_AI, scr_3_2_AI, scr_3_3_AI, scr_3_4_AI, scr_3_5_AI, scr_3_6_AI,
    scr_4_1_AI, scr_4_2_AI, scr_4_3_AI, scr_4_4_AI, scr_4_5_AI,
};
// clang-format on
static_assert(scripts_in_campaign_order.size() == Levels_Array_i);

} // namespace

std::unique_ptr<Level_Script> AI_Script(Level_Kind level, AI& driver)
{
    // Lookup numbers start at 1, so 6 reads index 5, scr_2_1_AI. A number outside the table makes
    // at() throw.
    return scripts_in_campaign_order.at(scr_Levels_Array_Lookup(level) - 1)(driver);
}
