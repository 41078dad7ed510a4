// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks, sparks, damage and death: the combo window, the attack boxes,
// the sparks, damage summed in one frame, spikes, pickups, each hit
// reaction frame by frame, the death causes and the roads after a death.
#include "app/main_loop.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "player_fixture.h"

#include <vector>

namespace {

using namespace fixture;
using player::anchor_chain;
using player::heroine;
using player::heroine_action;

// Enemies, boss bullets and items for the damage test, read through the
// damage sources as the real tables will be.
struct FixtureEnemy {
    // The box that the damage test checks for overlap with the heroine's box.
    core::Box box;
    // Compared with the heroine's x to choose her facing: enemies at 470 and 520 turn her left and
    // right in the tests below.
    double x;
};
struct FixtureBullet {
    core::Box box;
    // Subtracted as given: the 7 here shows up unchanged in the hit point totals.
    int damage;
};
struct FixtureItem {
    core::Box box;
    // Passed through to the pickup code unchanged; the tests use kinds 0 and 1, and a kind 1 item
    // alone heals 10 and scores 1.
    int kind;
    // read_item reports an item only while this is positive, and take_item sets it to 0, so a
    // taken item is skipped on later frames.
    int active;
};
// read_enemy, read_bullet and read_item index these vectors, so sync_sources must run after any
// change to their length.
std::vector<FixtureEnemy> enemies;
std::vector<FixtureBullet> bullets;
std::vector<FixtureItem> items;

// There is no bounds check, so the caller must keep i below the enemy count last given to
// sync_sources; every enemy is always reported present.
bool read_enemy(int i, core::Box* box, double* x) {
    *box = enemies[static_cast<size_t>(i)].box;
    *x = enemies[static_cast<size_t>(i)].x;
    return true;
}
bool read_bullet(int i, core::Box* box, int* damage) {
    *box = bullets[static_cast<size_t>(i)].box;
    *damage = bullets[static_cast<size_t>(i)].damage;
    return true;
}
// Unlike read_enemy and read_bullet, this returns false for a taken item, while still filling box
// and kind.
bool read_item(int i, core::Box* box, int* kind) {
    const FixtureItem& it = items[static_cast<size_t>(i)];
    *box = it.box;
    *kind = it.kind;
    return it.active > 0;
}
void take_item(int i) { items[static_cast<size_t>(i)].active = 0; }

// A box of the given size centred at (x, y).
core::Box around(double x, double y, double w, double h) { return {x - w / 2, y - h / 2, x + w / 2, y + h / 2}; }

// Every test starts with empty source tables and the heroine at (500, 300); the attack box and
// spark numbers below depend on that position.
class CombatTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        enemies.clear();
        bullets.clear();
        items.clear();
        // This must follow the clears; otherwise damage_sources would keep the previous test's
        // counts and index past the emptied vectors.
        sync_sources();
        place(500, 300);
    }
    // The counts are copied at call time rather than read live, which is why each test calls this
    // again after filling the vectors.
    static void sync_sources() {
        player::damage_sources = {static_cast<int>(enemies.size()), read_enemy, static_cast<int>(bullets.size()),
                                  read_bullet, static_cast<int>(items.size()), read_item, take_item};
    }
    // One secondary step with these keys held.
    static void act(const std::vector<int>& down = {}) {
        // Keys are set before the update so that update_heroine_actions sees this step's presses.
        keys(down);
        player::update_heroine_actions();
    }
    // Counts spark slots whose active field is nonzero, across the whole spark table.
    static int active_sparks() {
        int n = 0;
        for (const player::HeroineParticle& p : player::sparks) n += p.active != 0;
        return n;
    }
};

// The box reaches 64 pixels from x = 500 in the facing direction and spans y 250..340, except
// attack 3 facing left, which starts at 260. cancel_frame is always one less than duration, 19 for
// attacks 1 and 2 and 25 for attack 3.
TEST_F(CombatTest, AttackBoxesAndTimings) {
    struct Case {
        int n, facing_right;
        double x1, y1, x2, y2;
        int duration, cancel_frame;
    };
    const Case cases[] = {
        {1, 1, 500, 250, 564, 340, 19, 18}, {1, 0, 436, 250, 500, 340, 19, 18},
        {2, 1, 500, 250, 564, 340, 19, 18}, {2, 0, 436, 250, 500, 340, 19, 18},
        {3, 1, 500, 250, 564, 340, 25, 24}, {3, 0, 436, 260, 500, 340, 25, 24},  // lower facing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attack " << c.n << " facing " << c.facing_right);
        heroine.facing_right = static_cast<uint8_t>(c.facing_right);
        player::start_attack(c.n);
        const player::HeroineAction& a = heroine_action;
        EXPECT_EQ(a.busy, 1);
        EXPECT_EQ(a.counter, 0);
        EXPECT_EQ(a.type, c.n - 1);
        EXPECT_EQ(a.damage, 10);
        EXPECT_EQ(a.box.x1, c.x1);
        EXPECT_EQ(a.box.y1, c.y1);
        EXPECT_EQ(a.box.x2, c.x2);
        EXPECT_EQ(a.box.y2, c.y2);
        EXPECT_EQ(a.duration, c.duration);
        EXPECT_EQ(a.cancel_frame, c.cancel_frame);
        EXPECT_EQ(a.facing_right, c.facing_right);
    }
}

// The step that starts an attack already leaves its counter at 1, so after 18 steps the counter
// equals cancel_frame 18.
TEST_F(CombatTest, ComboChainsOnlyInsideTheWindow) {
    act({KEY_Z});
    EXPECT_EQ(heroine_action.type, 0);
    EXPECT_EQ(core::sound_requests[5], 1);
    for (int i = 0; i < 4; ++i) act();
    act({KEY_Z});  // pressed during attack 1: the follow-up waits for frame 18
    EXPECT_EQ(heroine_action.busy, 2);
    EXPECT_EQ(heroine.combo_step, 1);
    // 1 + 4 + 1 + 12 = 18 steps since the first press, so the counter sits on the cancel frame and
    // the queued attack has not yet taken over.
    for (int i = 0; i < 12; ++i) act();
    EXPECT_EQ(heroine_action.type, 0);
    EXPECT_EQ(heroine_action.counter, 18);
    // The step after the cancel frame replaces attack 1 with attack 2, which is already counted to
    // 1 in that same step.
    act();
    EXPECT_EQ(heroine_action.type, 1);
    EXPECT_EQ(heroine_action.busy, 1);
    EXPECT_EQ(heroine_action.counter, 1);
    EXPECT_EQ(core::sound_requests[5], 1);
    EXPECT_EQ(active_sparks(), 0);

    // The press brings the counter to 2 and 16 more steps bring it to 18, so the next step starts
    // attack 3.
    act({KEY_Z});
    for (int i = 0; i < 16; ++i) act();
    act();
    EXPECT_EQ(heroine_action.type, 2);
    EXPECT_EQ(heroine.combo_step, 2);
    EXPECT_EQ(active_sparks(), 30);  // the third attack throws sparks

    act({KEY_Z});  // a press during the third attack only counts up
    EXPECT_EQ(heroine.combo_step, 3);
    // The counter goes 1 (start), 2 (press), then 22 steps to 24, attack 3's cancel frame; with no
    // fourth attack, the following step ends the action and resets combo_step.
    for (int i = 0; i < 22; ++i) act();
    EXPECT_EQ(heroine_action.busy, 2);
    act();
    EXPECT_EQ(heroine_action.busy, 0);
    EXPECT_EQ(heroine.combo_step, 0);

    // A press after an attack ended starts the first attack again.
    act({KEY_Z});
    for (int i = 0; i < 18; ++i) act();
    EXPECT_EQ(heroine_action.busy, 0);
    act({KEY_Z});
    EXPECT_EQ(heroine_action.type, 0);
    // A press on the attack's last frame is lost with it.
    for (int i = 0; i < 17; ++i) act();
    EXPECT_EQ(heroine_action.counter, 18);
    act({KEY_Z});
    EXPECT_EQ(heroine_action.busy, 0);
    act();
    EXPECT_EQ(heroine_action.busy, 0);
}

// Of the tested pairs, only an active value of 1 with phase 0 blocks a new attack.
TEST_F(CombatTest, TheAnchorFlyingOutBlocksAttacks) {
    struct Case {
        int active, phase;
        bool starts;
    };
    const Case cases[] = {{1, 0, false}, {1, 2, true}, {2, 3, true}, {0, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " phase " << c.phase);
        // Each case starts idle with combo_step 0, so a successful press shows up as busy 1.
        heroine_action = {};
        heroine.combo_step = 0;
        anchor_chain.active = c.active;
        anchor_chain.phase = c.phase;
        // A step with no keys first, so the press comes after a step in which Z is not held.
        act();
        act({KEY_Z});
        EXPECT_EQ(heroine_action.busy == 1, c.starts);
    }
    // A press during a throw requests a follow-up that replaces the throw as
    // soon as the counter reaches the cancel frame left from the last attack.
    player::clear_anchor();
    heroine_action = {};
    heroine.combo_step = 0;
    player::start_throw(3);
    act();
    act();
    act({KEY_Z});
    EXPECT_EQ(heroine_action.busy, 2);
    act();
    EXPECT_EQ(heroine_action.type, 1);
    EXPECT_EQ(heroine_action.duration, 19);
}

TEST_F(CombatTest, SparksFlyFallFadeAndEnd) {
    for (int facing : {1, 0}) {
        // Cleared so the 30 sparks checked are the ones just made, in slots 0..29.
        player::clear_sparks();
        heroine.facing_right = static_cast<uint8_t>(facing);
        player::start_attack(3);
        ASSERT_EQ(active_sparks(), 30);
        for (int i = 0; i < 30; ++i) {
            const player::HeroineParticle& p = player::sparks[i];
            const double forward = facing ? p.vx : -p.vx;
            EXPECT_GE(forward, 5);
            EXPECT_LE(forward, 11);
            EXPECT_GE(p.vy, -8);
            EXPECT_LE(p.vy, -2);
            EXPECT_EQ(p.facing_right, facing);
            EXPECT_EQ(p.alpha, 255);
            EXPECT_EQ(p.scale, 0.5);
            // With the heroine at (500, 300), every spark starts with box x1 = 492 and y2 = 308
            // whichever way she faces.
            EXPECT_EQ(p.box.x1, 492);
            EXPECT_EQ(p.box.y2, 308);
        }
    }
    // Copied by value, because p below refers to the same slot and will already hold the updated
    // values.
    const player::HeroineParticle first = player::sparks[0];
    player::update_sparks();
    const player::HeroineParticle& p = player::sparks[0];
    // The position and box move by the old velocity, and gravity of 0.15 is added to vy only after
    // the move.
    EXPECT_EQ(p.x, first.x + first.vx);
    EXPECT_EQ(p.box.x1, first.box.x1 + first.vx);
    EXPECT_EQ(p.box.y1, first.box.y1 + first.vy);
    EXPECT_EQ(p.vy, first.vy + 0.15);
    EXPECT_GE(p.alpha, 150);
    EXPECT_LE(p.alpha, 200);
    EXPECT_GE(p.scale, 0.4);
    EXPECT_LE(p.scale, 0.6);
    // Updates 2..41 leave alpha at or above 150; the 42nd update lowers it by 12, for example 200
    // to 188 or 150 to 138.
    for (int i = 1; i < 41; ++i) player::update_sparks();
    EXPECT_GE(p.alpha, 150);  // 41 updates: not fading yet
    player::update_sparks();
    EXPECT_LE(p.alpha, 188);  // the update that finds age 41 takes 12 off
    EXPECT_GE(p.alpha, 138);
    // After 60 updates all 30 sparks are still active; the 61st update removes every one of them.
    for (int i = 42; i < 60; ++i) player::update_sparks();
    EXPECT_EQ(active_sparks(), 30);
    player::update_sparks();
    EXPECT_EQ(active_sparks(), 0);  // 61 updates at most

    // With 80 of the 100 slots taken only 20 sparks are made.
    for (int i = 0; i < 80; ++i) player::sparks[i].active = 1;
    player::start_attack(3);
    EXPECT_EQ(active_sparks(), 100);
}

TEST_F(CombatTest, HitsFromEveryOverlappingSourceSumInOneFrame) {
    // The enemies at 530 and 470 overlap her box, but the one at 700 does not; the bullet overlaps
    // as well.
    enemies = {{around(530, 300, 40, 40), 530}, {around(470, 300, 40, 40), 470}, {around(700, 300, 40, 40), 700}};
    bullets = {{around(500, 320, 10, 10), 7}};
    sync_sources();
    player::damage_and_pickup_test();
    // Starting from 369, each overlapping enemy costs 20 and the bullet its own 7, all applied in
    // a single call.
    EXPECT_EQ(heroine.hit_points, 369 - 20 - 20 - 7);
    EXPECT_EQ(heroine.state, player::HEROINE_HIT);
    EXPECT_EQ(heroine.state_timer, 0);
    EXPECT_EQ(heroine.reaction_kind, 0);
    EXPECT_EQ(heroine.facing_right, 0);  // turned to the last enemy, on her left
    EXPECT_EQ(core::sound_requests[10], 1);

    struct Case {
        int state, busy;
        int cost;
    };
    // Normal and pickup states take all 47; while busy only the bullet's 7 counts; hit and recover
    // states take nothing.
    const Case cases[] = {
        {player::HEROINE_NORMAL, 0, 47},
        {player::HEROINE_PICKUP, 0, 47},
        {player::HEROINE_NORMAL, 1, 7},  // attacking or throwing: only the bullet
        {player::HEROINE_HIT, 0, 0},
        {player::HEROINE_RECOVER, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " busy " << c.busy);
        heroine.hit_points = 369;
        heroine.state = c.state;
        heroine_action.busy = c.busy;
        player::damage_and_pickup_test();
        EXPECT_EQ(heroine.hit_points, 369 - c.cost);
    }
    // Boxes that only touch do not overlap.
    heroine_action.busy = 0;
    heroine.state = player::HEROINE_NORMAL;
    heroine.hit_points = 369;
    // The enemy's left edge sits exactly at x = 520, on her box's edge, so the overlap test must
    // be strict.
    enemies = {{{520, 265, 560, 335}, 540}};
    bullets.clear();
    sync_sources();
    player::damage_and_pickup_test();
    EXPECT_EQ(heroine.hit_points, 369);
}

TEST_F(CombatTest, ASpikeHitEndsTheTestBeforeThePickups) {
    std::string map = empty_rows(20, 8);
    // The spike makes her lose 20 hit points, sets reaction kind 1, clears the anchor chain,
    // zeroes jump_count, sets on_ground and leaves the overlapping item untaken.
    put(map, 20, 6, 3, 'M');  // spike box (480, 250)-(560, 320)
    put(map, 20, 6, 4, 'M');  // a second one also overlapping: still one hit
    load_map(map);
    items = {{around(500, 300, 32, 32), 1, 1}};
    sync_sources();
    anchor_chain.active = 2;
    anchor_chain.phase = 3;
    anchor_chain.phase_frames = 9;
    heroine.jump_count = 2;
    heroine.on_ground = 0;
    player::damage_and_pickup_test();
    EXPECT_EQ(heroine.hit_points, 349);
    EXPECT_EQ(heroine.reaction_kind, 1);
    EXPECT_EQ(anchor_chain.active, 0);
    EXPECT_EQ(anchor_chain.phase, 0);
    EXPECT_EQ(anchor_chain.phase_frames, 0);
    EXPECT_EQ(heroine.jump_count, 0);
    EXPECT_EQ(heroine.on_ground, 1);
    EXPECT_EQ(items[0].active, 1);
    // Next frame, hit: the item is picked up and the reaction becomes a pickup.
    player::damage_and_pickup_test();
    EXPECT_EQ(items[0].active, 0);
    EXPECT_EQ(heroine.hit_points, 359);
    EXPECT_EQ(heroine.reaction_kind, 4);
    EXPECT_EQ(heroine.state, player::HEROINE_HIT);
    EXPECT_EQ(heroine.score, 1);
    EXPECT_EQ(core::sound_requests[37], 1);

    struct Case {
        const char* what;
        int last_row;  // the spike's row is the map's last row
        double camera_x;
        int present;
        int cost;
    };
    // The spike tile is always at column 6, row 3; the map height and the camera decide whether
    // that cell is scanned.
    const Case cases[] = {
        {"present flag not consulted", 0, 0, 0, 20},
        {"last row not scanned", 1, 0, 1, 0},
        {"column left of the window", 0, 1060, 1, 0},   // first column 7
        {"column right of the window", 0, -1100, 1, 0},  // end column 5
        {"inside the window", 0, 980, 1, 20},            // first column 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 4 rows, row 3 is the last one, which the spike scan leaves out.
        std::string m = empty_rows(20, c.last_row ? 4 : 8);
        put(m, 20, 6, 3, 'M');
        load_map(m);
        // Set after load_map, since loading the map would otherwise set the cell again.
        world::cell_at(6, 3).present = static_cast<uint8_t>(c.present);
        core::camera_x = c.camera_x;
        items.clear();
        sync_sources();
        heroine.state = player::HEROINE_NORMAL;
        heroine.hit_points = 369;
        player::damage_and_pickup_test();
        EXPECT_EQ(heroine.hit_points, 369 - c.cost);
    }
}

TEST_F(CombatTest, PickupsHealUpToTheMaximumAndScore) {
    // The first two items overlap her and are taken; the one at 900 stays, so the active sum is 1.
    items = {{around(500, 300, 32, 32), 0, 1}, {around(505, 300, 32, 32), 1, 1}, {around(900, 300, 32, 32), 0, 1}};
    sync_sources();
    heroine.hit_points = 355;
    player::damage_and_pickup_test();
    // The heal stops at 369: 355 plus two pickups would pass it.
    EXPECT_EQ(heroine.hit_points, 369);
    EXPECT_EQ(heroine.score, 2);
    EXPECT_EQ(heroine.state, player::HEROINE_PICKUP);
    EXPECT_EQ(heroine.reaction_kind, 4);
    EXPECT_EQ(items[0].active + items[1].active + items[2].active, 1);
    // More pickups do not restart the pickup state.
    heroine.state_timer = 30;
    items[2].box = around(500, 300, 32, 32);
    player::damage_and_pickup_test();
    EXPECT_EQ(heroine.state_timer, 30);
}

TEST_F(CombatTest, KnockbackFrameByFrame) {
    std::string map = empty_rows(20, 8);
    // A row of 'T' at row 4 gives a floor at y = 330, so she stands with on_ground kept.
    for (int c = 0; c < 20; ++c) put(map, 20, c, 4, 'T');  // floor at y = 330
    load_map(map);
    place(500, 290);
    heroine.on_ground = 1;
    enemies = {{around(520, 290, 40, 40), 520}};
    sync_sources();
    // The enemy on her right turns her to face right, costs 20 (369 to 349) and starts the hit
    // state.
    app::update_heroine_and_death();
    EXPECT_EQ(heroine.state, player::HEROINE_HIT);
    EXPECT_EQ(heroine.facing_right, 1);
    // Removed so that only the knockback moves her in the frames traced next.
    enemies.clear();
    sync_sources();
    // Pushed 5 a frame away from the enemy for frames 1..4; the push runs on
    // unbraked to frame 6, when the recovery starts and braking stops it.
    const double xs[] = {495, 490, 485, 480, 475, 470, 470, 470};
    // 4 is the hit state and 5 the recovery state, as checked against HEROINE_HIT and
    // HEROINE_RECOVER around this loop.
    const int states[] = {4, 4, 4, 4, 4, 5, 5, 5};
    for (int f = 0; f < 8; ++f) {
        app::update_heroine_and_death();
        EXPECT_EQ(heroine.x, xs[f]) << "frame " << f + 1;
        EXPECT_EQ(heroine.state, states[f]) << "frame " << f + 1;
    }
    // Recovery ends 121 frames after it started; until then an enemy that
    // touches her costs nothing, and on the frame it ends it hurts again.
    enemies = {{around(470, 290, 40, 40), 470}};
    sync_sources();
    // Frames 6..8 above were already spent in recovery, so the count starts at 3; the 200 guard
    // stops the loop if recovery never ends.
    int recovering = 3;
    while (heroine.state == player::HEROINE_RECOVER && recovering < 200) {
        app::update_heroine_and_death();
        if (heroine.state == player::HEROINE_RECOVER) {
            ++recovering;
            EXPECT_EQ(heroine.hit_points, 349);
        }
    }
    EXPECT_EQ(recovering, 121);
    // On the frame recovery ends the enemy costs another 20 (349 to 329) and puts her back in the
    // hit state.
    EXPECT_EQ(heroine.hit_points, 329);
    EXPECT_EQ(heroine.state, player::HEROINE_HIT);
}

TEST_F(CombatTest, SpikeAndPickupReactionsFrameByFrame) {
    // Spikes, facing left: pushed right 1 a frame for 29 frames, held still
    // for 60..89, recovering after 120.
    heroine.state = player::HEROINE_HIT;
    heroine.reaction_kind = 1;
    heroine.facing_right = 0;
    // state_timer is set directly rather than advanced, so each frame's rule is tested alone; vx
    // and vy preset to 9 show which frames write them.
    for (int t = 1; t <= 121; ++t) {
        heroine.state_timer = t;
        heroine.vx = 9;
        heroine.vy = 9;
        player::hit_reaction();
        double vx = 9, vy = 9;
        // Facing left, she is pushed right at 1 per frame, opposite her facing; frames 30..59 and
        // 90..120 leave the velocity untouched.
        if (t <= 29) vx = 1;
        if (t >= 60 && t <= 89) vx = vy = 0;
        EXPECT_EQ(heroine.vx, vx) << t;
        EXPECT_EQ(heroine.vy, vy) << t;
        EXPECT_EQ(heroine.state, t > 120 ? player::HEROINE_RECOVER : player::HEROINE_HIT) << t;
    }
    // A pickup while hit: she walks at once and is back to normal at 60.
    heroine.state = player::HEROINE_HIT;
    heroine.reaction_kind = 4;
    keys({KEY_RIGHT});
    for (int t = 1; t <= 60; ++t) {
        heroine.state_timer = t;
        heroine.vx = 0;
        player::hit_reaction();
        EXPECT_EQ(heroine.vx, 3.5);
        EXPECT_EQ(heroine.state, t >= 60 ? player::HEROINE_NORMAL : player::HEROINE_HIT) << t;
    }
}

TEST_F(CombatTest, DeathCauses) {
    struct Case {
        const char* what;
        int hit_points;
        double y_below_map;  // y minus the map's pixel height
        int remaining_time;
        bool boss_lost;
        int scene;
        bool dies;
    };
    const Case cases[] = {
        {"hit points below 0", -1, -400, 300, false, core::SCENE_STAGE_PLAY, true},
        {"exactly 0 lives on", 0, -400, 300, false, core::SCENE_STAGE_PLAY, false},
        {"200 below the map", 10, 200, 300, false, core::SCENE_STAGE_PLAY, false},
        {"fell out", 10, 200.5, 300, false, core::SCENE_STAGE_PLAY, true},
        {"time out", 10, -400, 0, false, core::SCENE_STAGE_PLAY, true},
        {"boss fight lost", 10, -400, 300, true, core::SCENE_BOSS_PLAY, true},
        {"lost flag outside a fight", 10, -400, 300, true, core::SCENE_STAGE_PLAY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heroine.state = player::HEROINE_NORMAL;
        heroine.state_timer = 7;
        heroine.hit_points = c.hit_points;
        // The distance below the map is measured from world::map_pixel_height: 200 below keeps her
        // alive and 200.5 kills her.
        heroine.y = world::map_pixel_height + c.y_below_map;
        core::flow.remaining_time = c.remaining_time;
        core::flow.scene = c.scene;
        boss::clear_boss();
        if (c.boss_lost) boss::set_boss_lost();
        // death_test takes the boss's lost and defeated flags as read here, after this case has
        // set or cleared them.
        player::death_test({boss::boss_lost(), boss::boss_defeated()});
        EXPECT_EQ(heroine.state == player::HEROINE_DEAD, c.dies);
        // A death sets state_timer to 0, while a survivor keeps the 7 set above.
        EXPECT_EQ(heroine.state_timer, c.dies ? 0 : 7);
    }
    // Hit points that fall below 0 within a frame kill in the same frame.
    boss::clear_boss();
    core::flow.remaining_time = 300;
    core::flow.scene = core::SCENE_STAGE_PLAY;
    place(500, 300);
    heroine.state = player::HEROINE_NORMAL;
    heroine.hit_points = 30;
    // Both enemies overlap her and cost 20 each, 30 to -10, so the death check that follows in the
    // same update sees hit points below 0.
    enemies = {{around(500, 300, 40, 40), 500}, {around(510, 300, 40, 40), 510}};
    sync_sources();
    keys({});
    app::update_heroine_and_death();
    EXPECT_EQ(heroine.hit_points, -10);
    EXPECT_EQ(heroine.state, player::HEROINE_DEAD);
    EXPECT_EQ(core::sound_requests[11], 1);
}

TEST_F(CombatTest, RoadsAfterADeath) {
    struct Case {
        const char* what;
        int scene, stage, lives;
        int lives_after;
        int lost_at_once;
        int next_scene, music, defeat_count, ending;
    };
    const Case cases[] = {
        {"stage: restart, no life lost", core::SCENE_STAGE_PLAY, 1, 3, 3, 0, core::SCENE_STAGE_START, 4, 0, -1},
        {"boss fight: restart with a life less", core::SCENE_BOSS_PLAY, 1, 2, 1, 0, core::SCENE_BOSS_START, 8, 0, -1},
        {"last life: the story of the lost fight", core::SCENE_BOSS_PLAY, 2, 1, 0, 1,
         core::SCENE_STORY_AFTER_BOSS_LOAD, -1, 1, -1},
        {"last life at the final boss: ending 2", core::SCENE_BOSS_PLAY, 4, 1, 0, 1, core::SCENE_ENDING_LOAD, -1, 1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::flow.scene = c.scene;
        core::flow.stage_index = c.stage;
        core::flow.lives = c.lives;
        core::flow.defeat_count = 0;
        core::flow.ending_number = 0;
        // Cleared so that endings_seen[2] set by the final-boss case is known to come from this
        // update.
        core::flow.endings_seen[2] = 0;
        core::flow.fade_frame = 0;
        // Set to -1 so that a case that leaves the music alone reads back -1.
        core::music_state = -1;
        boss::clear_boss();
        anchor_chain.active = 2;
        anchor_chain.phase = 3;
        heroine.state = player::HEROINE_DEAD;
        heroine.state_timer = 0;
        keys({});
        // This update at timer 0 plays sound 11; in a boss fight it also costs a life and clears
        // the anchor chain, and on the last life it marks the boss fight lost at once.
        app::update_heroine_and_death();
        EXPECT_EQ(core::sound_requests[11], 1);
        EXPECT_EQ(core::flow.lives, c.lives_after);
        EXPECT_EQ(anchor_chain.active, c.scene == core::SCENE_BOSS_PLAY ? 0 : 2);  // cleared with a life
        EXPECT_EQ(boss::boss_lost(), c.lost_at_once);
        // 300 more updates: the fade runs from timer 120 to 299 and is back to 0 by the end, while
        // the scene is still the old one.
        for (int t = 1; t <= 300; ++t) {
            app::update_heroine_and_death();
            if (t == 119) {
                EXPECT_EQ(core::flow.fade_frame, 0);
            }
            if (t == 120) {
                EXPECT_EQ(core::flow.fade_frame, 1);  // the fade to black runs 120..299
            }
        }
        EXPECT_EQ(core::flow.fade_frame, 0);
        EXPECT_EQ(core::flow.fade_level, 0);
        EXPECT_EQ(core::flow.scene, c.scene);  // still dead at 300
        // The update after timer 300 takes the road: a stage or boss fight restart with music 4 or
        // 8, or, once the last life is gone, a story scene or ending 2 at stage 4.
        app::update_heroine_and_death();
        EXPECT_EQ(core::flow.scene, c.next_scene);
        EXPECT_EQ(core::music_state, c.music);
        EXPECT_EQ(core::flow.defeat_count, c.defeat_count);
        if (c.ending >= 0) {
            EXPECT_EQ(core::flow.ending_number, c.ending);
            EXPECT_EQ(core::flow.endings_seen[c.ending], 1);
        } else {
            EXPECT_EQ(core::flow.ending_number, 0);
        }
        // The lost flag ends up matching defeat_count: set only when the last life was lost.
        EXPECT_EQ(boss::boss_lost(), c.defeat_count);
    }
}

}  // namespace
