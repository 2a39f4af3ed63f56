/*
 * Holds the story's letters in the order of their numbers and turns a number and a difficulty into
 * a finished message record. Three constant senders are shared between the letters, so a name and
 * its portrait are set in one place. A lookup picks the row, flattens the sender into the record
 * and swaps in another text when the closing message is reached on Hard. The tables are built at
 * compile time and nothing here changes at run time.
 */
#include "core/data/messages.hpp"

#include "assets.hpp"

#include <array>

namespace {

// A name and portrait that belong together. Hostility is not kept here, because the same sender
// can change sides: the Director's letters are friendly up to number 8 and hostile from number 10.
struct Sender {
    std::string_view name;
    const Sprite* portrait;
};

constexpr Sender president{"President Adair", &spr_Portrait_President};
constexpr Sender director{"Director Quill", &spr_Portrait_Director};
constexpr Sender marshal{"Marshal Korda", &spr_Portrait_Marshal};

// One row of the story. The rows name their members with designated initializers, which C++
// accepts only in the order of declaration, so moving a member here means reordering the rows as
// well.
struct Letter {
    Sender from;
    // Rows that leave this out count as friendly.
    bool hostile = false;
    // Stays empty for a letter without a gift, so a reader must test it before using the value.
    // Letters 2, 4, 5, 7 and 8 carry one.
    std::optional<Power_Up> prize;
    std::string_view text;
};

// The texts are typed out a byte at a time, so they keep to ASCII.
constexpr std::array<Letter, Message_i> story{{
    {.from = president,
     .text =
         "Commander, the sea came over the last dike this morning. Merrow has a year left, at best.##"
         "The Dominion holds all the high ground and will not spare us an acre. So we must win it, and you "
         "strike first.##"
         "Draw your bombers a safe path around the air defenses and destroy that oil extractor. Then bring "
         "them home."},
    {.from = director,
     .prize = WEAPON_SCRAP_REBUILDER,
     .text =
         "Commander! Quill, of Halcyon Holdings. What a lovely fire you made. Congratulations.##"
         "The Dominion is bad for business, and we should like your attacks to continue. Do accept a small "
         "gift.##"
         "Payment? Oh, not now. We can settle up later."},
    {.from = marshal,
     .hostile = true,
     .text = "This is Marshal Korda of the Dominion. I am sorry for your country. It changes nothing.##"
             "I have spent thirty years fortifying the passage ahead of you. No bomber will get through it.##"
             "Turn back while you still have pilots."},
    {.from = director,
     .prize = WEAPON_SCRAP_FACTORY,
     .text =
         "Thirty years of walls, and you were through by lunch. The board is delighted.##"
         "But you leave so much good steel on the sea bed. Our Scrap Factory will double your salvage after "
         "every battle.##"
         "Build ships. Build guns. I shall simply add it to your account."},
    {.from = director,
     .prize = WEAPON_AFTERBURNER,
     .text =
         "A word from our friends inside the Marshal's shipyards: he has a new toy.##"
         "Distance Artillery. It will sink your ships long before they can answer, but it cannot touch an "
         "aircraft.##"
         "So fly, Commander, and fly quickly. This should help."},
    {.from = marshal,
     .hostile = true,
     .text = "You fight well. I have written too many letters to mothers this month to deny it.##"
             "It ends here. My cruisers are out, and each carries more guns than anything you have faced.##"
             "Stand down and surrender. I will not ask again."},
    {.from = director,
     .prize = WEAPON_FIREBOMB,
     .text =
         "The Iron Coast! Between ourselves, our analysts had you sunk in the Narrows. I lost a small bet.##"
         "When you stand on the Dominion's shores, do remember whose factory, whose spies and whose "
         "generosity put you there.##"
         "Here is something to warm the beaches."},
    {.from = director,
     .prize = WEAPON_DECOY_FLARES,
     .text = "Awkward news. The Marshal has ballistic missiles, and they can reach you from far away.##"
             "Halcyon does make a system that shoots them down. No, you may not have it. One keeps a little "
             "something back.##"
             "Take these instead, as a token of our good will."},
    {.from = marshal,
     .hostile = true,
     .text =
         "Did you never ask why a merchant gives away weapons? You are Quill's crowbar, Commander, and he "
         "will drop you when the door is open.##"
         "You wanted land. I have built some: new islands, with guns on every one.##"
         "Come and see. I have one more surprise for you."},
    {.from = director,
     .hostile = true,
     .text = "The Dominion has fallen. Bravo! Which brings us to your account.##"
             "With interest, it comes to exactly the territory you have conquered. Halcyon will annex it on "
             "Monday.##"
             "Your people are welcome to apply as tenants. Do nothing rash."},
    {.from = director,
     .hostile = true,
     .text =
         "That outpost was company property.##"
         "I armed you, I advised you, I very nearly liked you. As of this morning Halcyon Holdings is at war "
         "with Merrow.##"
         "You have seen what we give away, Commander. Now see what we keep."},
    {.from = director,
     .hostile = true,
     .text =
         "I can see your masts from my office.##"
         "You will not set foot in this capital. Every gun I own is pointed at that gulf, and I own all of "
         "them.##"
         "And when you are sunk I shall sail to whatever is left of Merrow and push it under myself."},
    {.from = president,
     .text =
         "It is over, Commander. Halcyon's rule is broken, and the first ferries landed at dawn. I watched "
         "the children run uphill.##"
         "Merrow has a home, and you are its hero.##"
         "Hard mode is now open. You may replay these missions in the simulator, or begin a new game on "
         "Hard."},
}};

// Stands in for the text of letter 13 on Hard, where the offer to unlock Hard would make no sense.
// The first two paragraphs repeat that letter word for word, so a change to them belongs in both
// places.
constexpr std::string_view closing_text_on_hard =
    "It is over, Commander. Halcyon's rule is broken, and the first ferries landed at dawn. I watched the "
    "children run uphill.##"
    "Merrow has a home, and you are its hero.##"
    "They had every advantage, and still you won. Few commanders in history could have done it.";

} // namespace

// Builds a new record on each call. Its strings and portrait are views and pointers to constants
// that last as long as the program, so the record may be kept without copying them.
Message_Record story_message(int number, Difficulty_Level difficulty)
{
    // Messages count from 1 and the array from 0, so message 13 is read from index 12. The checked
    // access throws std::out_of_range for 14, and also for 0, whose index of -1 turns into a huge
    // unsigned number.
    const Letter& letter = story.at(number - 1);
    // Both conditions are needed: the other twelve letters read the same on every difficulty, and
    // the closing one keeps its own text below Hard. Sender, hostility and prize still come from
    // the row in either case.
    const bool closes_hard_campaign = number == closing_message && difficulty == DIFFICULTY_HARD;
    return {
        .Message_Author = letter.from.name,
        .Message_TouXiang = letter.from.portrait,
        .Message_Evil = letter.hostile,
        .Message_Prize = letter.prize,
        .Message_Content = closes_hard_campaign ? closing_text_on_hard : letter.text,
    };
}
