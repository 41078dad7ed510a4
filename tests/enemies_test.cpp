// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Enemy placements and enemies: the placement reader on small files, the
// placement file on disk, activation and despawn, each movement pattern
// over its period, hits from the swing, the anchor head and sparks, the
// guard lost at a wall, the hit reaction, the dying flight and the defeat.
#include "core/sounds.h"
#include "player_fixture.h"

#include "effects/effects.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/combat.h"
#include "player/items.h"
#include "world/enemies.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace fixture;
using player::heroine;
using world::enemy_placements;
using world::enemy_slots;
using world::EnemySlot;

// Cleared placements hold -1 in their integer fields, as the short-record and 0xFF cases show, so
// any expectation of U means the reader never wrote that field.
constexpr int32_t U = -1;  // an integer field never read
// Cleared real fields hold NaN. Since NaN never compares equal to itself, expect_real checks these
// with isnan rather than EXPECT_EQ.
const double NaN = std::nan("");

// The reader skips two lines before the first record. The "headers cut short" case below holds
// only one line plus a partial record and still yields nothing, because that partial record is
// taken as the second header.
const std::string HEAD = "slot,spare,pattern,look,x,y,hp,height,width,guarded\ncomment line\n";

// ------------------------------------------------------------ the reader

// Expected fields in file column order; NaN for a real never read.
struct Fields {
    // Laid out in file column order, which differs from EnemyPlacement's own aggregate order
    // (put_placement lists x and y first), so expect_placement compares member by member by name.
    int32_t slot, spare, pattern, look;
    double x, y;
    int32_t hit_points;
    double height, width;
    int32_t guarded;
};

struct ReaderCase {
    const char* name;
    std::string bytes;
    // Only as many placements as the file holds should be written. The placement right after the
    // last one listed must still equal UNREAD.
    std::vector<Fields> records;  // placements 0.. as expected; the next one stays unread
};

// With a NaN expected, any NaN passes; otherwise the values must be exactly equal, so
// single-precision rounding shows up as a mismatch.
void expect_real(double expected, double got, const char* what) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << what;
    else
        EXPECT_EQ(expected, got) << what;
}

void expect_placement(const Fields& f, int i) {
    const world::EnemyPlacement& p = enemy_placements[i];
    // Each failure message names the placement index, so one shared helper can report which record
    // of a case went wrong.
    SCOPED_TRACE("placement " + std::to_string(i));
    EXPECT_EQ(p.slot, f.slot);
    EXPECT_EQ(p.spare, f.spare);
    EXPECT_EQ(p.pattern, f.pattern);
    EXPECT_EQ(p.look, f.look);
    expect_real(f.x, p.x, "x");
    expect_real(f.y, p.y, "y");
    EXPECT_EQ(p.hit_points, f.hit_points);
    expect_real(f.height, p.height, "height");
    expect_real(f.width, p.width, "width");
    EXPECT_EQ(p.guarded, f.guarded);
}

// This is what clear_enemy_placements leaves in a placement: -1 in every integer field and NaN in
// every real one.
const Fields UNREAD = {U, U, U, U, NaN, NaN, U, NaN, NaN, U};

void parse(const std::string& bytes) {
    // Clearing first keeps values from an earlier case from passing as freshly parsed ones.
    world::clear_enemy_placements();
    world::parse_enemy_placements_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), int(bytes.size()));
}

TEST(EnemyPlacements, ReaderOnSmallFiles) {
    // This is 64 bytes, so the reader closes the field at its 64th byte and reads slot 7. The "12"
    // that follows, with no comma in between, becomes the next field, spare = 12.
    const std::string digits64 = std::string(63, '0') + "7";
    // A '/' drops the field read so far and the rest of its line. In the "12/ x drops" record, 600
    // therefore lands in x, not y. A value without a closing comma or line feed is lost, which
    // leaves guarded at U. In the malformed case, " 12abc" reads 12, empty and "x" read 0, "1e2"
    // reads 100, and "4.9" in the height column reads 4.
    const std::vector<ReaderCase> cases = {
        {"plain records", HEAD + "3,9,2,1,100.5,-20,30,50,40,1\n4,0,0,0,7,8,9,10,11,0\n",
         {{3, 9, 2, 1, 100.5, -20, 30, 50, 40, 1}, {4, 0, 0, 0, 7, 8, 9, 10, 11, 0}}},
        {"only the headers", HEAD, {}},
        {"headers cut short", "one line only\n3,9,2,1", {}},
        {"comment mid-record drops the field so far and continues the record",
         HEAD + "/ a whole comment line\n5,1,2,3,12/ x drops\n600,700,10,50,40,0\n",
         {{5, 1, 2, 3, 600, 700, 10, 50, 40, 0}}},
        {"short last record keeps -1 and NaN",
         HEAD + "1,2,3,0,10,20,30,40,50,1\n2,0,4,1,55",
         {{1, 2, 3, 0, 10, 20, 30, 40, 50, 1}, {2, 0, 4, 1, NaN, NaN, U, NaN, NaN, U}}},
        {"last record without a line feed loses its last column",
         HEAD + "1,2,3,0,10,20,30,40,50,1", {{1, 2, 3, 0, 10, 20, 30, 40, 50, U}}},
        {"CRLF line ends", HEAD + "1,2,3,0,10,20,30,40,50,1\r\n2,2,2,2,2,2,2,2,2,2\r\n",
         {{1, 2, 3, 0, 10, 20, 30, 40, 50, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}},
        {"a field of 64 bytes ends there; the 65th starts the next",
         HEAD + digits64 + "12,3,4,5,6,7,8,9,1\n", {{7, 12, 3, 4, 5, 6, 7, 8, 9, 1}}},
        {"byte 0xFF ends the reading at once",
         HEAD + "1,2,3,0,10,20,30,40,50,1\n7,7,7\xff,8,8\n", {{1, 2, 3, 0, 10, 20, 30, 40, 50, 1},
                                                               {7, 7, U, U, NaN, NaN, U, NaN, NaN, U}}},
        {"malformed numbers read as far as they are numeric",
         HEAD + " 12abc,,x,-3,1e2,.25,  7 ,4.9,+8,\n", {{12, 0, 0, -3, 100, 0.25, 7, 4, 8, 0}}},
        {"reals are kept in single precision", HEAD + "0,0,0,0,0.1,4320.3,1,1,1,0\n",
         {{0, 0, 0, 0, double(0.1f), double(4320.3f), 1, 1, 1, 0}}},
    };
    // Each case is parsed into a freshly cleared table, and SCOPED_TRACE prefixes every failure
    // with the case name.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        parse(c.bytes);
        for (size_t i = 0; i < c.records.size(); ++i) expect_placement(c.records[i], int(i));
        // Placement k, where k is the number of expected records, must stay unread. This proves
        // the reader stored no extra record from a trailing partial line.
        expect_placement(UNREAD, int(c.records.size()));
    }
}

TEST(EnemyPlacements, RecordsPastTheThousandthAreIgnored) {
    std::string text = HEAD;
    // Each record's slot equals its line index 0..1004, so the slot of the last stored placement
    // shows which record filled it.
    for (int i = 0; i < 1005; ++i) text += std::to_string(i) + ",0,0,0,1,1,1,1,1,0\n";
    world::clear_enemy_placements();
    const int fields = world::parse_enemy_placements_bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                                           int(text.size()));
    // The return value counts stored fields. With 1005 records it stops at table size times column
    // count, so fields past the table are neither stored nor counted.
    EXPECT_EQ(fields, world::ENEMY_PLACEMENT_COUNT * world::PLACEMENT_COLUMNS);
    // Slot 999 in the last entry means the table filled with records 0..999 in file order, and
    // records 1000..1004 were dropped.
    EXPECT_EQ(enemy_placements[world::ENEMY_PLACEMENT_COUNT - 1].slot, 999);
}

TEST(EnemyPlacements, FileIsReadByStageOrReportedMissing) {
    const std::string dir = std::string(platform::dat_dir()) + "/csv/honban";
    // The loader looks for the stage file under dat_dir/csv/honban. The test creates that folder
    // through the shell so the write below can succeed.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    // Stage 7, part 0 maps to the name stage7-0.pat. load_enemy_placements(7, 0) below must find
    // exactly this file.
    const std::string path = dir + "/stage7-0.pat";
    std::ofstream(path, std::ios::binary) << HEAD << "42,0,5,2,100,200,30,50,40,0\n";
    world::clear_enemy_placements();
    world::load_enemy_placements(7, 0);
    // The file is removed right after loading and before any expectation, so a failing check never
    // leaves it behind for later tests.
    std::remove(path.c_str());
    expect_placement({42, 0, 5, 2, 100, 200, 30, 50, 40, 0}, 0);

    world::clear_enemy_placements();
    // With no stage8-0.pat on disk, the call returns a LoadFailure instead of reading. Its path is
    // given relative to "dat/", not to the absolute dat_dir.
    const core::LoadFailure missing = world::load_enemy_placements(8, 0);
    EXPECT_EQ(missing.problem, core::LOAD_MISSING);
    EXPECT_STREQ(missing.path, "dat/csv/honban/stage8-0.pat");
    // A missing file leaves the cleared table untouched.
    expect_placement(UNREAD, 0);
    bool reported = false;
    // Every debug line is scanned because earlier tests in the same process may already have
    // written some. Only the presence of the missing-file line is required.
    for (int i = 0; i < platform::debug_line_count(); ++i) {
        reported = reported || std::string(platform::debug_line_text(i)).find(
                                   "read error: dat/csv/honban/stage8-0.pat is missing") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// ------------------------------------------------------------ enemies

constexpr int COLUMNS = 20;
constexpr double FLOOR_Y = 650;  // top of the 'T' row 8

// A floor across row 8 (top at y 650), and optionally a wall ('}') whose
// face stands at x 80 over rows 6 and 7.
std::string floor_map(bool wall) {
    // The map is 10 rows of 20 columns: a floor of 'T' on row 8 and solid '#' under it on row 9.
    std::string map = empty_rows(COLUMNS, 10);
    for (int c = 0; c < COLUMNS; ++c) {
        put(map, COLUMNS, c, 8, 'T');
        put(map, COLUMNS, c, 9, '#');
    }
    if (wall) {
        put(map, COLUMNS, 0, 6, '}');
        put(map, COLUMNS, 0, 7, '}');
    }
    return map;
}

// Builds on the player fixture and adds cleared enemy, item, spark, anchor and effect tables.
// fresh() lets a single test restart from that state between loop cases.
class EnemyTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // fresh() also runs inside looping tests. SetUp and those loops therefore share one
        // definition of the starting state.
        fresh();
    }
    // Empty tables, an empty map, nothing swinging or flying, her at (200, 300).
    static void fresh() {
        world::clear_enemy_placements();
        world::clear_enemy_slots();
        player::clear_items();
        player::clear_sparks();
        player::clear_anchor();
        // A leftover swing box would otherwise hit enemies on the next apply_hits_to_enemies.
        player::heroine_action = {};
        effects::clear_effects_and_emitters();
        load_map(empty_rows(COLUMNS, 10));
        place(200, 300);
    }
    void TearDown() override {
        world::clear_enemy_slots();
        world::clear_enemy_placements();
        player::clear_items();
        PlayerTest::TearDown();
    }
    // Placement i naming slot `slot`, 40 x 50, 20 hit points, not guarded.
    static void put_placement(int i, int slot, int pattern, double x, double y, int guarded = 0, int hp = 20) {
        // Aggregate order here is x, y, width 40, height 50, then slot, pattern, hit points and
        // guarded, with the two remaining fields set to 0.
        enemy_placements[i] = {x, y, 40, 50, 0, slot, pattern, hp, 0, guarded};
    }
    // The enemy steps of a stage-play frame.
    static void enemy_frame() {
        // Sound requests are cleared each frame, so a test sees only the sounds requested by the
        // frame it just ran.
        core::clear_sound_requests();
        // Activation comes first so an enemy that comes alive this frame can be hit and moved in
        // the same frame.
        world::activate_enemies({player::heroine.x, player::heroine.y});
        player::apply_hits_to_enemies();
        // move_enemies' result is handed straight to reward_enemy_defeats, which is how a finished
        // defeat turns into score and items.
        player::reward_enemy_defeats(world::move_enemies({player::heroine.x, player::heroine.y}));
        world::move_enemy_shapes();
        world::check_enemy_defeat();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) enemy_frame();
    }
};

// Activation needs a distance that is positive and strictly below 800. A NaN position fails the
// distance comparison, and a slot outside 0..ENEMY_SLOT_COUNT-1 is skipped.
TEST_F(EnemyTest, ActivatesStrictlyWithin800PixelsButNotOnTheHeroine) {
    struct Case {
        double x, y;
        int32_t slot;
        bool activates;
    };
    const Case cases[] = {
        {200, 300, 0, false},        // exactly on her: d = 0
        {200 + 799.5, 300, 1, true},  // just inside
        {200, 300 + 800, 2, false},  // exactly 800
        {NaN, NaN, 3, false},        // never read
        {300, 300, -1, false},       // slot below the table
        {300, 300, 1000, false},     // slot past the table
    };
    // Case i goes into placement i with its own slot number, so each slot's state can be checked
    // separately.
    for (int i = 0; i < int(std::size(cases)); ++i)
        enemy_placements[i] = {cases[i].x, cases[i].y, 40, 50, 0, cases[i].slot, 0, 20, 0, 0};
    world::activate_enemies({player::heroine.x, player::heroine.y});
    for (const Case& c : cases) {
        // Out-of-range slots have no table entry to inspect. They count only through
        // active_enemy_count staying 1.
        if (c.slot < 0 || c.slot >= world::ENEMY_SLOT_COUNT) continue;
        EXPECT_EQ(enemy_slots[c.slot].state, c.activates ? world::ENEMY_ACTIVE : world::ENEMY_FREE) << c.slot;
    }
    EXPECT_EQ(world::active_enemy_count(), 1);

    // The one that came alive: box, feet and body around its spawn point.
    const EnemySlot& e = enemy_slots[1];
    EXPECT_EQ(e.home_x, 999.5);
    // 999.5 minus half the width of 40 gives 979.5. Likewise, box.y2 is y 300 plus half the height
    // of 50, which is 325.
    EXPECT_EQ(e.box.x1, 979.5);
    EXPECT_EQ(e.box.y2, 325);
    EXPECT_EQ(e.foot_left.x, 979.5);
    // The feet sit at the box's left and right edges, with their centres 10 above the box bottom
    // at 325.
    EXPECT_EQ(e.foot_right.y, 310);
    EXPECT_EQ(e.foot_left.radius, 15);
    EXPECT_EQ(e.body.radius, 40);
    EXPECT_EQ(e.head.radius, 0);
}

TEST_F(EnemyTest, TwoPlacementsOnOneSlotTakeItInTableOrder) {
    // The first placement naming slot 5 fills it. The second finds the slot taken, so the slot
    // keeps 11 hit points, not 22.
    put_placement(0, 5, 0, 300, 300, 0, 11);
    put_placement(1, 5, 0, 400, 300, 0, 22);
    world::activate_enemies({player::heroine.x, player::heroine.y});
    EXPECT_EQ(enemy_slots[5].hit_points, 11);
}

TEST_F(EnemyTest, DespawnsAt1000AndRespawnsWholeButDefeatedOnesStayGone) {
    put_placement(0, 0, 40, 500, 300);  // an empty pattern: it only falls
    put_placement(1, 1, 40, 500, 200);
    enemy_frame();
    // Both slots are changed by hand to see what survives a despawn: lost hit points on slot 0 and
    // the defeated state on slot 1.
    enemy_slots[0].hit_points = 5;
    enemy_slots[1].state = world::ENEMY_DEFEATED;

    place(500 - 999, 300);  // 999 from the first spawn point: it stays
    enemy_frame();
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_ACTIVE);
    // At exactly 1000 pixels the slot is freed and zeroed. This differs from activation, which
    // needs the distance strictly below 800.
    place(500 - 1000, 300);  // 1000: freed, every field zero
    enemy_frame();
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_FREE);
    EXPECT_EQ(enemy_slots[0].vy, 0);
    EXPECT_EQ(enemy_slots[1].state, world::ENEMY_DEFEATED);

    // Reactivation rebuilds the slot from its placement, restoring hit points to 20 and x to 500.
    // y is 300.5 after one 0.5 step of gravity.
    place(500 - 700, 300);  // back within 800: alive again, whole, at its spawn point
    enemy_frame();
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_ACTIVE);
    EXPECT_EQ(enemy_slots[0].hit_points, 20);
    EXPECT_EQ(enemy_slots[0].x, 500);
    EXPECT_EQ(enemy_slots[0].y, 300.5);  // one frame of gravity
    // A defeated slot is never reactivated, even when she comes back within range.
    EXPECT_EQ(enemy_slots[1].state, world::ENEMY_DEFEATED);
}

// Each pattern over its period: walkers on the floor return to their spawn
// point after a full period, hoverers likewise, jumpers jump on their period.
TEST_F(EnemyTest, PatternsOverTheirPeriods) {
    struct Case {
        int pattern;
        bool on_floor;
        int half;          // frames to the turning point
        double dx, dy;     // displacement at the turning point
        int facing_first;  // facing during the first half (-1: towards the heroine)
        uint8_t floating;
    };
    // Speeds follow from the table. Patterns 0 and 1 cover 450 in 150 frames (3 per frame), 3 and
    // 4 cover 200 in 100 (2 per frame), and the floaters 5, 7 and 9 drift down 3 per frame. With
    // facing -1 the expected facing is 1, because she stands to the right at 1200.
    const Case cases[] = {
        {0, true, 150, -450, 0, 0, 0},  {1, true, 150, 450, 0, 1, 0},  {3, true, 100, -200, 0, 0, 0},
        {4, true, 100, 200, 0, 1, 0},   {5, false, 150, 0, 450, -1, 1}, {7, false, 100, 0, 300, -1, 1},
        {9, false, 80, 0, 240, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        fresh();
        if (c.on_floor) load_map(floor_map(false));
        // FLOOR_Y - 25 puts the bottom of a 50-tall box exactly on the floor top. Floaters start
        // at 200 in an empty map with no floor.
        const double y0 = c.on_floor ? FLOOR_Y - 25 : 200;
        put_placement(0, 0, c.pattern, 800, y0);
        place(1200, y0);  // to her right
        frames(c.half);
        const EnemySlot& e = enemy_slots[0];
        EXPECT_NEAR(e.x - 800, c.dx, 1e-6);
        EXPECT_NEAR(e.y - y0, c.dy, 1e-6);
        EXPECT_EQ(e.floating, c.floating);
        EXPECT_EQ(e.facing_right, c.facing_first < 0 ? 1 : c.facing_first);
        frames(c.half);
        EXPECT_NEAR(e.x, 800, 1e-6);
        EXPECT_NEAR(e.y, y0, 1e-6);
        // After 2*half frames the last counted frame is 2*half-1. With four pictures of 6 frames
        // each in a 24-frame cycle, half 150 gives 299 % 24 = 11, then 11 / 6 = 1.
        EXPECT_EQ(e.anim_frame, ((2 * c.half - 1) % 24) / 6);
    }
}

TEST_F(EnemyTest, JumpersJumpOnTheirPeriodAndLand) {
    for (int pattern : {2, 6}) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        fresh();
        load_map(floor_map(false));
        put_placement(0, 0, pattern, 800, FLOOR_Y - 25);
        // She stands to its left and slightly higher. This fixes the expected facing at 0, and she
        // never overlaps its path.
        place(600, FLOOR_Y - 35);
        const EnemySlot& e = enemy_slots[0];
        const int period = pattern == 2 ? 100 : 180;
        int takeoffs = 0;
        double highest = 1e9;
        for (int f = 0; f < 2 * period; ++f) {
            const double before = e.vy;
            enemy_frame();
            // A takeoff is counted when vy turns negative from zero or above. Over two periods
            // this must happen exactly twice.
            takeoffs += (e.vy < 0 && before >= 0) ? 1 : 0;
            highest = std::min(highest, e.y);
        }
        EXPECT_EQ(takeoffs, 2);
        EXPECT_LT(highest, FLOOR_Y - 25 - 150);  // -14 under 0.5 gravity rises about 200
        // Exact equality requires the landing to snap y onto the floor rather than leave a
        // remainder from gravity steps.
        EXPECT_EQ(e.y, FLOOR_Y - 25);            // landed and snapped to the floor
        // x is still 800, so these jumps are straight up.
        EXPECT_EQ(e.x, 800);
        EXPECT_EQ(e.facing_right, 0);  // she is to its left
    }
}

TEST_F(EnemyTest, WobblingAndEmptyPatterns) {
    // 8 sways on the floor; 10 floats bobbing and keeps its vx; 11 and
    // beyond, and numbers outside the table, only fall.
    load_map(floor_map(false));
    place(700, 300);
    put_placement(0, 0, 8, 810, FLOOR_Y - 25);
    put_placement(1, 1, 10, 900, 200);
    put_placement(2, 2, 11, 1000, 100);
    put_placement(3, 3, 127, 1100, 100);
    put_placement(4, 4, -1, 1200, 100);
    // The first frame only activates them. vx is then set by hand on slot 1 to show that pattern
    // 10 keeps whatever vx it has.
    enemy_frame();
    enemy_slots[1].vx = 0.5;
    double low = 1e9, high = -1e9;
    for (int f = 0; f < 20; ++f) {
        enemy_frame();
        low = std::min(low, enemy_slots[1].y);
        high = std::max(high, enemy_slots[1].y);
        EXPECT_NEAR(enemy_slots[0].x, 810, 4.0);
        EXPECT_EQ(enemy_slots[0].y, FLOOR_Y - 25);
    }
    // 20 frames at vx 0.5 move it from 900 to 910.
    EXPECT_EQ(enemy_slots[1].x, 910);
    EXPECT_LT(high - low, 5.0);
    EXPECT_EQ(enemy_slots[1].floating, 1);
    for (int s = 2; s <= 4; ++s) {
        EXPECT_EQ(enemy_slots[s].vx, 0) << s;
        // Starting at y 100, none of them reaches the floor in 21 frames, so vy is 21 × 0.5 with
        // no landing reset.
        EXPECT_EQ(enemy_slots[s].vy, 10.5) << s;  // 21 frames of gravity
    }
}

// ------------------------------------------------------------ hits

enum class Source { MELEE, THROW_BOX, ANCHOR, HOOKED_ANCHOR, SPARK };

// Arms one hit source over the box (500, 300) +- 30.
void arm(Source s) {
    // The box spans x 470..530 and y 270..330. It overlaps a 40 x 50 enemy centred at (500, 300).
    const core::Box b{470, 270, 530, 330};
    switch (s) {
        case Source::MELEE:
        case Source::THROW_BOX:
            player::heroine_action.busy = 1;
            player::heroine_action.type = s == Source::MELEE ? 1 : 4;
            player::heroine_action.damage = 10;
            player::heroine_action.box = b;
            break;
        case Source::ANCHOR:
        case Source::HOOKED_ANCHOR:
            player::anchor_chain.active = 1;
            // The phase alone separates the two anchor cases. A returning head hits, while a
            // hooked one in the swing phase does not.
            player::anchor_chain.phase = s == Source::ANCHOR ? player::ANCHOR_RETURNING : player::ANCHOR_SWING;
            player::anchor_chain.damage = 20;
            player::anchor_chain.box = b;
            player::anchor_chain.box_width = 60;
            break;
        case Source::SPARK:
            // The spark in slot 3 is reset before activation, so only its box and active flag are
            // set. The table expects a spark to take 10 hit points.
            player::sparks[3] = {};
            player::sparks[3].active = 1;
            player::sparks[3].box = b;
            break;
    }
}

TEST_F(EnemyTest, HitsBySourceOnNormalAndGuardedEnemies) {
    struct Case {
        const char* name;
        Source source;
        int guarded;
        // Every enemy starts with 40 hit points. Damage is 10 from the swing and spark and 20 from
        // the anchor.
        int hp_after;  // of 40
        int state;
        int sound;  // 0: none
        bool source_used_up;
        int last_hit;
    };
    const Case cases[] = {
        {"swing", Source::MELEE, 0, 30, world::ENEMY_HIT, 14, true, 0},
        {"throw box only marks", Source::THROW_BOX, 0, 40, world::ENEMY_ACTIVE, 0, false, 0},
        {"anchor head", Source::ANCHOR, 0, 20, world::ENEMY_HIT, 14, false, 0},
        {"hooked anchor does nothing", Source::HOOKED_ANCHOR, 0, 40, world::ENEMY_ACTIVE, 0, false, 7},
        {"spark", Source::SPARK, 0, 30, world::ENEMY_HIT, 14, true, 0},
        {"swing on guard", Source::MELEE, 1, 40, world::ENEMY_ACTIVE, 15, true, 1},
        {"throw box on guard", Source::THROW_BOX, 1, 40, world::ENEMY_ACTIVE, 0, false, 4},
        {"anchor on guard", Source::ANCHOR, 1, 40, world::ENEMY_ACTIVE, 15, true, 7},
        {"spark on guard", Source::SPARK, 1, 40, world::ENEMY_ACTIVE, 15, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        put_placement(0, 0, 40, 500, 300, c.guarded, 40);
        place(200, 300);
        world::activate_enemies({player::heroine.x, player::heroine.y});
        // Presetting last_hit to 7 and state_timer to 5 shows which fields each source writes. Any
        // case that plays a sound resets the timer to 0.
        enemy_slots[0].last_hit = 7;
        enemy_slots[0].state_timer = 5;
        arm(c.source);
        core::clear_sound_requests();
        player::apply_hits_to_enemies();
        const EnemySlot& e = enemy_slots[0];
        EXPECT_EQ(e.hit_points, c.hp_after);
        EXPECT_EQ(e.state, c.state);
        EXPECT_EQ(e.last_hit, c.last_hit);
        EXPECT_EQ(e.state_timer, c.sound ? 0 : 5);
        EXPECT_EQ(core::sound_requests[14], c.sound == 14 ? 1 : 0);
        EXPECT_EQ(core::sound_requests[15], c.sound == 15 ? 1 : 0);
        bool used_up = false;
        // A source counts as used up when its box is zeroed (and, for the anchor, its width too)
        // or its spark is deactivated.
        if (c.source == Source::MELEE || c.source == Source::THROW_BOX)
            used_up = player::heroine_action.box == core::Box{};
        if (c.source == Source::ANCHOR || c.source == Source::HOOKED_ANCHOR)
            used_up = player::anchor_chain.box == core::Box{} && player::anchor_chain.box_width == 0;
        if (c.source == Source::SPARK) used_up = player::sparks[3].active == 0;
        EXPECT_EQ(used_up, c.source_used_up);
        player::clear_sparks();
    }
}

TEST_F(EnemyTest, OneSwingHitsOneEnemyButTheAnchorHitsEach) {
    for (Source s : {Source::MELEE, Source::ANCHOR}) {
        fresh();
        // Both enemies overlap the armed box. A swing stops at the first slot it hits, while the
        // anchor takes 20 from each.
        put_placement(0, 0, 40, 490, 300, 0, 40);
        put_placement(1, 1, 40, 510, 300, 0, 40);
        world::activate_enemies({player::heroine.x, player::heroine.y});
        arm(s);
        player::apply_hits_to_enemies();
        if (s == Source::MELEE) {
            EXPECT_EQ(enemy_slots[0].hit_points, 30);
            EXPECT_EQ(enemy_slots[1].hit_points, 40);
        } else {
            EXPECT_EQ(enemy_slots[0].hit_points, 20);
            EXPECT_EQ(enemy_slots[1].hit_points, 20);
        }
    }
}

TEST_F(EnemyTest, GuardedWalkerLosesItsGuardAtAWall) {
    load_map(floor_map(true));
    // It starts at x 200 and walks left at 3 per frame toward a wall face at x 80. Reaching it
    // takes more than 20 frames, as checked below.
    put_placement(0, 0, 0, 200, FLOOR_Y - 25, 1);  // walks left first, towards the wall at x 80
    place(600, FLOOR_Y - 35);
    const EnemySlot& e = enemy_slots[0];
    // The first frame only activates it, and the guard is still up.
    enemy_frame();
    EXPECT_EQ(e.guarded, 1);
    int frame = 1;
    // The loop is capped at 60 frames so a guard that never drops fails the test instead of
    // hanging.
    while (e.guarded != 0 && frame < 60) {
        enemy_frame();
        ++frame;
    }
    EXPECT_EQ(e.guarded, 0);
    EXPECT_GT(frame, 20);
    // The wall stops it at once and leaves vx at 0.
    EXPECT_EQ(e.vx, 0);
    const double x_at_wall = e.x;
    frames(10);
    EXPECT_EQ(e.x, x_at_wall);  // held at the wall for the rest of its leftward half
    arm(Source::ANCHOR);
    // The anchor box is aimed at wherever the enemy stopped. With its guard gone, the full 20
    // damage lands and takes its 20 hit points to 0.
    player::anchor_chain.box = e.box;
    player::apply_hits_to_enemies();
    EXPECT_EQ(e.hit_points, 0);
}

TEST_F(EnemyTest, HitReactionPushesBackThenRecovers) {
    put_placement(0, 0, 40, 500, 300, 0, 40);
    place(200, 300);  // to its left: pushed right
    world::activate_enemies({player::heroine.x, player::heroine.y});
    // floating is set to 1 here so the test can show it reads 0 once the reaction is over.
    enemy_slots[0].floating = 1;
    arm(Source::SPARK);
    std::vector<int> states;
    std::vector<double> vxs;
    for (int f = 0; f < 14; ++f) {
        enemy_frame();
        states.push_back(enemy_slots[0].state);
        vxs.push_back(enemy_slots[0].vx);
    }
    // Hit on frame 0; the reaction counts 1..11, recovering at the 12th step, active after.
    const std::vector<int> expected = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 3, 3};
    EXPECT_EQ(states, expected);
    // vx stays 1.0 through the first 12 frames, pushing it to the right because she stands to its
    // left at x 200.
    for (int f = 0; f < 12; ++f) EXPECT_EQ(vxs[f], 1.0) << f;  // drifting on through frames 10 and 11
    EXPECT_EQ(enemy_slots[0].floating, 0);
    // One spark hit costs 10 of its 40 hit points.
    EXPECT_EQ(enemy_slots[0].hit_points, 30);
}

// ------------------------------------------------------------ defeat

TEST_F(EnemyTest, DyingFlightThenDefeatWithBurstItemsAndScore) {
    put_placement(0, 0, 40, 500, 300, 0, 10);
    place(300, 300);  // to its left: it flies right
    world::activate_enemies({player::heroine.x, player::heroine.y});
    enemy_slots[0].floating = 1;
    const int score = heroine.score;
    arm(Source::MELEE);
    // The swing's 10 damage equals its 10 hit points, so the hit sends it straight to dying.
    enemy_frame();  // hit, timer 1, out of points: dying
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_DYING);
    enemy_frame();  // launch
    // It is launched at 20 away from her, to the right. vy is -5 plus one 0.5 gravity step in the
    // same frame.
    EXPECT_EQ(enemy_slots[0].vx, 20);
    EXPECT_EQ(enemy_slots[0].vy, -5 + 0.5);
    // The counter starts at 2 because two frames have already run.
    int frame = 2;
    while (enemy_slots[0].state == world::ENEMY_DYING && frame < 100) {
        enemy_frame();
        ++frame;
    }
    EXPECT_EQ(frame, 31);  // the defeat completes when the timer reaches 30
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_DEFEATED);
    EXPECT_EQ(heroine.score, score + player::ENEMY_DEFEAT_SCORE);
    EXPECT_EQ(core::sound_requests[16], 1);
    // The defeat drops at least one burst of items and starts the blasts and ring effects.
    EXPECT_GE(player::active_item_count(), player::ITEMS_PER_BURST);
    EXPECT_GE(effects::active_effect_count(), 3);  // the burst's two blasts and ring
    const int items = player::active_item_count();
    frames(5);  // defeated: never again moved, hit or dropping items
    EXPECT_EQ(player::active_item_count(), items);
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_DEFEATED);
}

TEST_F(EnemyTest, DyingPastTheWorldBoundShiversInPlace) {
    // Zero hit points makes it dying on the very frame it activates, with no hit needed.
    put_placement(0, 0, 40, 900, 300, 0, 0);  // no hit points: dying at once
    place(700, 300);
    enemy_frame();
    EXPECT_EQ(enemy_slots[0].state, world::ENEMY_DYING);
    // floating is set to 1 so that only vx shows the shiver.
    enemy_slots[0].floating = 1;
    std::vector<double> vxs;
    for (int f = 0; f < 4; ++f) {
        enemy_frame();
        vxs.push_back(enemy_slots[0].vx);
    }
    // Launched right at 20, reversed at once and on every frame after.
    EXPECT_EQ(vxs, (std::vector<double>{-20, 20, -20, 20}));
}

TEST_F(EnemyTest, ActiveEnemiesHurtTheHeroineThroughTheDamageTest) {
    // Both enemies overlap her at (200, 300): one 30 to her right, the other 10 above. The damage
    // test counts each touching enemy separately.
    put_placement(0, 0, 40, 230, 300);
    put_placement(1, 1, 40, 200, 290);
    world::activate_enemies({player::heroine.x, player::heroine.y});
    heroine.state = player::HEROINE_NORMAL;
    const int hp = heroine.hit_points;
    player::damage_and_pickup_test();
    EXPECT_EQ(heroine.hit_points, hp - 40);  // two enemies touched: 20 each
    EXPECT_EQ(heroine.facing_right, 1);
}

}  // namespace
