#pragma once

#include "core/kinds.hpp"

#include <optional>
#include <string_view>

struct Sprite;

/// The story's messages are numbered from 1, in the order in which they arrive.
inline constexpr int Message_i = 13;
inline constexpr int opening_message = 1;
inline constexpr int closing_message = Message_i;

struct Message_Record {
    std::string_view Message_Author;
    const Sprite* Message_TouXiang = nullptr; ///< The sender's portrait.
    bool Message_Evil = false;
    std::optional<Power_Up> Message_Prize;
    std::string_view Message_Content;
};

Message_Record story_message(int number, Difficulty_Level difficulty);
