// The stage sheet's shared facts: how many stages there are, which one is the
// last (only its final fight, no play part), and the five endings with what
// leads to each. What each stage loads and runs is app/'s stage table.
#pragma once

#include <limits>

namespace core {

constexpr int STAGE_COUNT = 5;
// The last stage has no play part: after the fourth boss the run goes
// straight to the story before the final fight.
constexpr int LAST_STAGE = STAGE_COUNT - 1;
// Stages 0..PLAY_STAGE_COUNT-1 have a play part before their boss.
constexpr int PLAY_STAGE_COUNT = LAST_STAGE;

constexpr bool stage_has_play_part(int stage) { return stage >= 0 && stage < PLAY_STAGE_COUNT; }

// The endings by ending number (0 the best): the story script "6_<number>",
// the pictures and the record file's flags follow this order.
enum Ending : int {
    ENDING_ALL_WON = 0,         // the final boss beaten without a lost fight
    ENDING_ONE_LOST_EARLY = 1,  // one fight lost before the fourth, the fourth won
    ENDING_FINAL_LOST = 2,      // the final boss fight lost
    ENDING_FOURTH_LOST = 3,     // the fourth fight lost, with at most one earlier fight lost
    ENDING_TWO_LOST_EARLY = 4,  // two fights lost by the end of the third stage
};
constexpr int ENDING_COUNT = 5;

// ------------------------------------------------------------ the story route

// What follows a stage's boss fight, once its story has run: the next stage
// (its play part, or straight the story before its boss when it has none),
// or an ending.
constexpr int GO_ON = -1;

// Which way the fight just over went, as the boss record keeps it.
enum LastFight : int { FIGHT_EITHER, FIGHT_WON, FIGHT_LOST };

// One rule: after stage `stage`'s fight, with `defeats_from`..`defeats_to`
// fights lost in the run (this one counted) and that fight as `last`, the
// run goes on or ends with `next`. The first rule that matches decides.
struct RouteRule {
    int stage;
    int defeats_from, defeats_to;
    LastFight last;
    int next;  // GO_ON or an Ending
};

constexpr int FEW = std::numeric_limits<int>::min();
constexpr int MANY = std::numeric_limits<int>::max();

constexpr RouteRule ROUTE_RULES[] = {
    {0, FEW, MANY, FIGHT_EITHER, GO_ON},
    {1, FEW, MANY, FIGHT_EITHER, GO_ON},
    {2, 2, MANY, FIGHT_EITHER, ENDING_TWO_LOST_EARLY},
    {2, FEW, MANY, FIGHT_EITHER, GO_ON},
    {3, 0, 0, FIGHT_EITHER, GO_ON},  // to the final fight
    {3, 1, 1, FIGHT_LOST, ENDING_FOURTH_LOST},
    {3, 1, 1, FIGHT_WON, ENDING_ONE_LOST_EARLY},
    {3, 2, 2, FIGHT_EITHER, ENDING_FOURTH_LOST},
    // The final fight lost ends the run at the death (ENDING_FINAL_LOST)
    // without coming here; this row keeps the count's word for it.
    {LAST_STAGE, 1, 1, FIGHT_EITHER, ENDING_FINAL_LOST},
    {LAST_STAGE, FEW, MANY, FIGHT_EITHER, ENDING_ALL_WON},
};

// The rule for the fight just over, or null when none matches (more fights
// lost than a run can lose by then): the run then stays where it is.
constexpr const RouteRule* route_after_fight(int stage, int defeats, bool lost) {
    for (const RouteRule& r : ROUTE_RULES) {
        if (r.stage != stage || defeats < r.defeats_from || defeats > r.defeats_to) continue;
        if (r.last == FIGHT_EITHER || (r.last == FIGHT_LOST) == lost) return &r;
    }
    return nullptr;
}

}  // namespace core
