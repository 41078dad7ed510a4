// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss framework, the first boss's beam line and the boss bullets:
// hits and their timing, the map contact of the boss, the blinking, the
// pattern and pool rules, and the bullets reaching the heroine.
#include "app/main_loop.h"
#include "boss/behaviours.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "boss/sheet.h"
#include "effects/effects.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "picture_fixture.h"
#include "player_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using fixture::PlayerTest;

// No behaviour runs for a stage outside the table: the framework alone.
constexpr boss::FightFrame NO_BEHAVIOUR{-1, 100, true};
constexpr boss::FightFrame TARR{0, 100, true};

class BossTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        effects::clear_effects_and_emitters();
        core::flow.scene = core::SCENE_BOSS_PLAY;
        core::flow.boss_phase = 1;
        boss::clear_boss();
        boss::set_up_boss(0);
        boss::clear_boss_bullet_block();
    }
    void TearDown() override {
        boss::clear_boss_bullet_block();
        effects::clear_effects_and_emitters();
        PlayerTest::TearDown();
    }
    // A fighting, hittable boss at (x, y) with its boxes made.
    static void hittable_at(double x, double y) {
        boss::BossRecord& r = boss::boss_record;
        r.x = x;
        r.y = y;
        r.state = boss::BOSS_FIGHTING;
        r.vulnerable = 1;
        boss::update_boss_boxes();
    }
    static void attack_box(double x1, double y1, double x2, double y2) {
        player::HeroineAction& a = player::heroine_action;
        a.busy = 1;
        a.box = core::Box{x1, y1, x2, y2};
    }
    static void anchor_head_at(double x, double y) {
        player::AnchorChain& c = player::anchor_chain;
        c.active = player::ANCHOR_OUT;
        c.phase = player::ANCHOR_FLYING;
        c.box = core::Box{x - 16, y - 16, x + 16, y + 16};
        c.box_width = c.box_height = 32;
    }
    static void spark_at(int i, double x, double y) {
        player::HeroineParticle& p = player::sparks[i];
        p.active = 1;
        p.x = x, p.y = y;
        p.box = core::Box{x - 8, y - 8, x + 8, y + 8};
    }
    // A flying breakable bullet in slot 0, 64 x 64 at (500, 500), 5 frames old.
    static boss::BossBullet& breakable_bullet(int hp) {
        boss::BossBullet& b = boss::bullet_block.bullets[0];
        b.active = boss::BULLET_FLYING;
        b.bullet_type = boss::BULLET_BREAKABLE;
        b.bullet_hp = hp;
        b.age = 5;
        b.life = 500;
        b.x = 500, b.y = 500, b.width = b.height = 64;
        b.box = core::Box{468, 468, 532, 532};
        return b;
    }
    static int active_bullets() { return boss::active_boss_bullet_count(); }
};

// ------------------------------------------------------------ damage

TEST_F(BossTest, MeleeAndAnchorInOneFrameTakeTwoAndOnlyTheAttackBoxIsUsedUp) {
    hittable_at(500, 500);
    attack_box(480, 470, 544, 560);
    anchor_head_at(500, 480);
    boss::apply_boss_damage();
    EXPECT_EQ(boss::boss_record.hp, 3);
    EXPECT_EQ(boss::boss_record.state, boss::BOSS_HIT);
    EXPECT_EQ(boss::boss_record.state_timer, 0);
    const player::HeroineAction& a = player::heroine_action;
    EXPECT_EQ(a.box, core::Box{});
    EXPECT_EQ(player::anchor_chain.box_width, 32.0);
    EXPECT_EQ(player::anchor_chain.phase, player::ANCHOR_RETURNING);
    EXPECT_EQ(core::sound_requests[14], 1);
}

TEST_F(BossTest, SparkHitsTakeOnePointButNothingBelowZero) {
    struct Case {
        int hp_before, hp_after;
    };
    for (const Case c : {Case{5, 4}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.hp_before);
        hittable_at(500, 500);
        boss::boss_record.hp = c.hp_before;
        spark_at(7, 500, 500);
        boss::apply_boss_damage();
        EXPECT_EQ(boss::boss_record.hp, c.hp_after);
        EXPECT_EQ(player::sparks[7].active, 0);
        EXPECT_EQ(boss::boss_record.state, boss::BOSS_HIT);
    }
}

TEST_F(BossTest, NoDamageUnlessFightingAndVulnerable) {
    struct Case {
        int state, vulnerable;
    };
    for (const Case c : {Case{boss::BOSS_RECOVERING, 1}, Case{boss::BOSS_HIT, 1}, Case{boss::BOSS_FIGHTING, 0}}) {
        hittable_at(500, 500);
        boss::boss_record.state = c.state;
        boss::boss_record.vulnerable = static_cast<uint8_t>(c.vulnerable);
        attack_box(480, 470, 544, 560);
        boss::apply_boss_damage();
        EXPECT_EQ(boss::boss_record.hp, 5);
        EXPECT_EQ(player::heroine_action.box, (core::Box{480, 470, 544, 560}));
    }
}

// After a hit the boss blinks for 120 frames; a finishing blow counts only
// once it fights again, so the defeat comes 121 frames after the last hit.
TEST_F(BossTest, LastHitDefeatsOnlyAfterTheRecovery) {
    hittable_at(500, 500);
    boss::boss_record.hp = 1;
    attack_box(480, 470, 544, 560);
    boss::update_boss(NO_BEHAVIOUR);
    player::heroine_action = player::HeroineAction{};
    EXPECT_EQ(boss::boss_record.hp, 0);
    EXPECT_EQ(boss::boss_record.state, boss::BOSS_HIT);
    int frames = 0;
    while (boss::boss_record.state != boss::BOSS_DEFEATED && frames < 500) {
        boss::update_boss(NO_BEHAVIOUR);
        ++frames;
    }
    EXPECT_EQ(frames, 121);
    for (int t = 0; t < 100; ++t) boss::update_boss(NO_BEHAVIOUR);
    EXPECT_EQ(boss::boss_record.state, boss::BOSS_DEFEATED);
}

// ------------------------------------------------------------ map contact

// A falling boss rests with its centre 40 above the edge line at its x. The
// feet take floors under 45 degrees only (the game's quarter turn is a hair
// short of the exact one), so an exact 45-degree edge is no floor for them
// and the boss falls on; a hair under 45 degrees it lands.
TEST_F(BossTest, FallingBossRestsFortyAboveASteepEdgeButNotOnAnExact45) {
    struct Case {
        double drop;  // the edge falls this much over its 80 pixels
        bool lands;
    };
    for (const Case c : {Case{79.9, true}, Case{80.0, false}}) {
        SCOPED_TRACE(c.drop);
        std::string map = fixture::empty_rows(10, 6);
        fixture::put(map, 10, 2, 3, 'F');  // edge from (160, 250) to (240, 330)
        fixture::load_map(map);
        world::MapLine* edge = nullptr;
        for (world::MapLine& line : world::cell_at(2, 3).lines)
            if (line.x1 == 160 && line.y1 == 250) edge = &line;
        ASSERT_NE(edge, nullptr);
        edge->y2 = edge->y1 + c.drop;
        edge->angle = std::atan2(c.drop, 80.0);
        boss::BossRecord& r = boss::boss_record;
        r.flying = 0;
        r.x = 190;  // 30 right of the edge's start
        r.y = 260;  // right foot probe just above the edge
        r.vx = 0;
        r.vy = 1;
        boss::update_boss_boxes();
        boss::update_boss_motion(NO_BEHAVIOUR);
        EXPECT_EQ(r.on_ground, c.lands ? 1 : 0);
        if (c.lands) {
            EXPECT_EQ(r.vy, 0.0);
            EXPECT_NEAR(r.y, 250 + std::tan(edge->angle) * 30 - 40, 1e-9);
        } else {
            EXPECT_EQ(r.vy, 1.5);
        }
    }
}

TEST_F(BossTest, WallTurnsABossMovingIntoItOnly) {
    std::string map = fixture::empty_rows(10, 6);
    fixture::put(map, 10, 0, 3, '}');  // wall edge down x = 80, facing right
    fixture::load_map(map);
    struct Case {
        double vx, vx_after;
        int facing_after;
    };
    for (const Case c : {Case{-2, 2, 1}, Case{2, 2, 0}}) {
        boss::BossRecord& r = boss::boss_record;
        r.flying = 1;
        r.facing = 0;
        r.x = 105;  // left foot probe 5 right of the wall
        r.y = 245;
        r.vx = c.vx;
        r.vy = 0;
        boss::update_boss_boxes();
        boss::update_boss_motion(NO_BEHAVIOUR);
        EXPECT_EQ(r.vx, c.vx_after);
        EXPECT_EQ(r.facing, c.facing_after);
    }
}

// ------------------------------------------------------------ drawing

TEST_F(BossTest, RecoveringBossIsDrawnOnOddCountersOnly) {
    platform::Options o;
    o.headless = true;
    ASSERT_EQ(platform::init(o), 0);
    platform::clear_screen();
    platform::draw_box(0, 0, 80, 80, platform::color(255, 0, 0), true);
    const int red = platform::make_blank_image(80, 80);
    platform::capture_screen(0, 0, 80, 80, red);
    int saved[boss::POSE_SET_PICTURES];
    for (int i = 0; i < boss::POSE_SET_PICTURES; ++i) saved[i] = boss::pose_sets[0][i], boss::pose_sets[0][i] = red;
    const std::string shot = "/tmp/qm-boss-" + std::to_string(::getpid()) + ".png";
    boss::BossRecord& r = boss::boss_record;
    r.x = 300, r.y = 300;
    r.pose = boss::POSE_IDLE;
    struct Case {
        int state, counter;
        bool drawn;
    };
    for (const Case c : {Case{boss::BOSS_RECOVERING, 10, false}, Case{boss::BOSS_RECOVERING, 11, true},
                         Case{boss::BOSS_FIGHTING, 10, true}, Case{boss::BOSS_DEFEATED, 11, false}}) {
        SCOPED_TRACE(c.counter);
        r.state = c.state;
        r.anim_counter = c.counter;
        platform::clear_screen();
        boss::draw_boss();
        ASSERT_EQ(platform::save_screenshot(shot.c_str()), 0);
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_EQ(platform::decode_image_file(shot.c_str(), &px, &w, &h), 0);
        const uint32_t centre = px[static_cast<size_t>(300) * w + 300] & 0xFFFFFFu;
        EXPECT_EQ(centre == 0xFF0000u, c.drawn);
    }
    for (int i = 0; i < boss::POSE_SET_PICTURES; ++i) boss::pose_sets[0][i] = saved[i];
    ::unlink(shot.c_str());
    platform::shutdown();
}

// Each boss is drawn from the first frame of its fight with the pictures its
// own stage loaded, even where an earlier stage filled other sets: the
// climber, whose stage fills no idle set, must not show the first boss's
// pictures (nor nothing, when her fight is the first one loaded).
TEST_F(BossTest, ClimberIsDrawnWithHerOwnPicturesFromSetUp) {
    platform::Options o;
    o.headless = true;
    ASSERT_EQ(platform::init(o), 0);
    const int hers = flat_picture(80, 80, 0, 255, 0);
    const int others = flat_picture(80, 80, 255, 0, 0);
    int saved[boss::POSE_SET_COUNT][boss::POSE_SET_PICTURES];
    std::memcpy(saved, boss::pose_sets, sizeof saved);
    const boss::BossSheetRow& jossa = boss::boss_sheet(boss::BOSS_JOSSA);
    for (int set = 0; set < boss::POSE_SET_COUNT; ++set)
        for (int& picture : boss::pose_sets[set]) picture = jossa.pose_files[set] != nullptr ? hers : others;
    boss::clear_boss();
    boss::set_up_boss(1);
    boss::BossRecord& r = boss::boss_record;
    core::camera_x = r.x - 300, core::camera_y = r.y - 300;
    platform::clear_screen();
    boss::draw_boss();
    ScreenCapture shot;
    shot.take();
    EXPECT_EQ(shot.at(300, 300), 0x00FF00u);
    std::memcpy(boss::pose_sets, saved, sizeof saved);
    platform::shutdown();
}

// The first stage's loader empties the first bullet frame that a later
// stage's fight filled, so a second play-through of the first fight draws
// nothing in its beam line's slot.
TEST_F(BossTest, FirstFightEmptiesTheFirstBulletFrame) {
    int saved[boss::BULLET_FRAME_COUNT];
    int saved_poses[boss::POSE_SET_COUNT][boss::POSE_SET_PICTURES];
    std::memcpy(saved, boss::bullet_frames, sizeof saved);
    std::memcpy(saved_poses, boss::pose_sets, sizeof saved_poses);
    for (int& frame : boss::bullet_frames) frame = 7;
    boss::load_boss_pictures(0);
    EXPECT_EQ(boss::bullet_frames[0], -1);
    EXPECT_EQ(boss::bullet_frames[1], 7);
    std::memcpy(boss::bullet_frames, saved, sizeof saved);
    std::memcpy(boss::pose_sets, saved_poses, sizeof saved_poses);
}

// In a race, a marker at the play area's edge points at the racer while it
// is out of view, on the side where it is, and goes once it is in view.
TEST_F(BossTest, RaceMarkerPointsAtTheRacerOnlyWhileItIsOutOfView) {
    platform::Options o;
    o.headless = true;
    ASSERT_EQ(platform::init(o), 0);
    boss::clear_boss();
    boss::set_up_boss(1);
    const boss::RaceCourse& race = boss::boss_sheet(boss::BOSS_JOSSA).race;
    const uint32_t racer = platform::color(race.r, race.g, race.b) & 0xFFFFFFu;
    boss::BossRecord& r = boss::boss_record;
    core::camera_x = 0, core::camera_y = 3000;
    struct Case {
        double x, y;
        int px, py;  // a pixel inside the marker's arrow, had it been drawn
        bool shown;
    };
    for (const Case c : {Case{400, 2500, 400, 44, true}, Case{400, 3900, 400, 636, true},
                         Case{400, 3300, 400, 44, false}, Case{400, 3300, 400, 636, false}}) {
        SCOPED_TRACE(c.y);
        r.x = c.x, r.y = c.y;
        platform::clear_screen();
        boss::draw_race_progress(1);
        ScreenCapture shot;
        shot.take();
        EXPECT_EQ(shot.at(c.px, c.py) == racer, c.shown);
    }
    platform::shutdown();
}

// ------------------------------------------------------------ patterns

TEST_F(BossTest, PatternStartIsIgnoredWhileOneRuns) {
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    for (int i = 0; i < 12; ++i) boss::run_attack_pattern();
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    boss::start_attack_pattern(boss::PATTERN_SWARM, 500);
    const boss::PatternState& p = boss::bullet_block.pattern;
    EXPECT_EQ(p.id, boss::PATTERN_BEAM_LINE);
    EXPECT_EQ(p.frame, 12);
    EXPECT_EQ(p.duration, 60);
}

// The beam line: aimed on its first frame, twelve segments 64 apart on
// frame 30, drawn on 21 frames, and the pattern's end frees every slot.
TEST_F(BossTest, BeamLineAimsThenLaysTwelveSegmentsThatLastTwentyOneFrames) {
    boss::boss_record.x = 600, boss::boss_record.y = 100;
    player::heroine.x = 600, player::heroine.y = 700;  // straight below
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    int live_frames = 0;
    for (int f = 0; f < 60 && boss::pattern_running(); ++f) {
        boss::run_attack_pattern();
        if (f == 30) {
            ASSERT_EQ(active_bullets(), 12);
            const boss::BossBullet& last = boss::bullet_block.bullets[11];
            EXPECT_NEAR(last.x, 600, 1e-9);
            EXPECT_NEAR(last.y, 100 + 704, 1e-9);
            EXPECT_EQ(last.damage, 20);
            EXPECT_EQ(last.life, 20);
        }
        boss::break_boss_bullets();
        boss::update_boss_bullets();
        if (boss::bullet_block.bullets[0].active == boss::BULLET_FLYING) ++live_frames;
    }
    EXPECT_EQ(live_frames, 21);
    EXPECT_EQ(boss::pattern_running(), 0);
    EXPECT_EQ(active_bullets(), 0);
}

// A full pool skips only the segments that find no slot.
TEST_F(BossTest, FullPoolSkipsOnlyTheSegmentsWithoutASlot) {
    for (boss::BossBullet& b : boss::bullet_block.bullets) b.active = boss::BULLET_FLYING, b.life = 1000;
    for (int free_slot : {3, 100, 247}) boss::bullet_block.bullets[free_slot].active = boss::BULLET_FREE;
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    boss::bullet_block.pattern.frame = 30;
    boss::run_attack_pattern();
    EXPECT_EQ(active_bullets(), boss::BOSS_BULLET_COUNT);
    EXPECT_EQ(boss::find_free_boss_bullet(), -1);
    // The three free slots took the first three segments, 0, 64 and 128 out.
    const boss::BossRecord& r = boss::boss_record;
    for (const auto& [slot, d] : {std::pair{3, 0.0}, std::pair{100, 64.0}, std::pair{247, 128.0}}) {
        const boss::BossBullet& b = boss::bullet_block.bullets[slot];
        EXPECT_NEAR(std::hypot(b.x - r.x, b.y - r.y), d, 1e-9);
        EXPECT_EQ(b.life, 20);
    }
}

TEST_F(BossTest, PatternEndsWithTheDefeatedBoss) {
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    boss::boss_record.state = boss::BOSS_DEFEATED;
    boss::update_boss_bullets();
    EXPECT_EQ(boss::pattern_running(), 0);
}

// ------------------------------------------------------------ bullets

TEST_F(BossTest, BulletsLeaveOnlyBeyondFourHundredOutsideTheMap) {
    struct Case {
        double x;
        int active_after;
    };
    for (const Case c : {Case{world::map_pixel_width + 400.0, 1}, Case{world::map_pixel_width + 400.5, 0}}) {
        boss::clear_boss_bullet_block();
        boss::BossBullet& b = boss::bullet_block.bullets[0];
        b.active = boss::BULLET_FLYING;
        b.life = 100;
        b.remove_off_map = 1;
        b.x = c.x;
        b.y = 100;
        boss::update_boss_bullets();
        EXPECT_EQ(b.active, c.active_after);
    }
}

TEST_F(BossTest, BreakableBulletStruckAtZeroIsGoneTheSameFrame) {
    boss::BossBullet& b = breakable_bullet(0);
    attack_box(480, 470, 544, 560);
    boss::break_boss_bullets();
    EXPECT_EQ(b.bullet_hp, -1);
    EXPECT_EQ(core::sound_requests[10], 1);
    EXPECT_EQ(player::heroine_action.box, core::Box{});
    boss::update_boss_bullets();
    EXPECT_EQ(b.active, boss::BULLET_FREE);
}

TEST_F(BossTest, MeleeAndSparkOnOneBreakableBulletTakeTwo) {
    boss::BossBullet& b = breakable_bullet(5);
    attack_box(480, 470, 544, 560);
    spark_at(0, 500, 500);
    boss::break_boss_bullets();
    EXPECT_EQ(b.bullet_hp, 3);
    EXPECT_EQ(b.active, boss::BULLET_STRUCK);
    boss::update_boss_bullets();
    EXPECT_EQ(b.active, boss::BULLET_FLYING);
}

// Unlike the boss, a bullet uses up the head box as well as turning it back.
TEST_F(BossTest, AnchorHeadOnABreakableBulletTurnsBackAndIsUsedUp) {
    boss::BossBullet& b = breakable_bullet(5);
    anchor_head_at(500, 480);
    boss::break_boss_bullets();
    EXPECT_EQ(b.bullet_hp, 4);
    EXPECT_EQ(player::anchor_chain.phase, player::ANCHOR_RETURNING);
    EXPECT_EQ(player::anchor_chain.box_width, 0.0);
    EXPECT_EQ(player::anchor_chain.box, core::Box{});
}

// The scene flow points the heroine's damage test at the bullets: every
// overlapping live bullet costs its own damage.
TEST_F(BossTest, LiveBulletsReachTheHeroinesDamageTest) {
    app::connect_boss_bullets();
    place(500, 500);
    player::heroine.state = player::HEROINE_NORMAL;
    for (int i : {0, 1}) {
        boss::BossBullet& b = boss::bullet_block.bullets[i];
        b.active = i == 0 ? boss::BULLET_FLYING : boss::BULLET_STRUCK;
        b.damage = 20;
        b.box = core::Box{490, 490, 510, 510};
    }
    boss::bullet_block.bullets[2] = boss::bullet_block.bullets[0];
    boss::bullet_block.bullets[2].active = boss::BULLET_FREE;
    player::damage_and_pickup_test();
    EXPECT_EQ(player::heroine.hit_points, player::HEROINE_MAX_HIT_POINTS - 40);
    EXPECT_EQ(player::heroine.state, player::HEROINE_HIT);
}

// ------------------------------------------------------------ Tarr

// Unhittable while it flies to a waypoint, stopped and open from t = 60 on,
// charging 10 and firing 110 frames after the stop.
TEST_F(BossTest, TarrFliesToAWaypointThenChargesAndFires) {
    player::heroine.x = 100, player::heroine.y = 700;
    bool charged = false;
    int fire_frame = -1;
    for (int frame = 0; frame < 200; ++frame) {
        core::clear_sound_requests();
        boss::update_boss(TARR);
        const boss::BossRecord& r = boss::boss_record;
        if (r.state_timer <= 60) {
            EXPECT_EQ(r.vulnerable, 0) << frame;
        }
        // The timer has counted this frame already: t + 1.
        if (core::sound_requests[18]) {
            charged = true;
            EXPECT_EQ(r.state_timer, 72);
        }
        if (boss::pattern_running() && fire_frame < 0) fire_frame = r.state_timer;
    }
    const boss::BossRecord& r = boss::boss_record;
    bool at_waypoint = false;
    for (const boss::Waypoint& w : boss::TARR_WAYPOINTS)
        at_waypoint |= std::fabs(r.x - w.x) < 1e-6 && std::fabs(r.y - w.y) < 1e-6;
    EXPECT_TRUE(at_waypoint) << r.x << "," << r.y;
    EXPECT_TRUE(charged);
    EXPECT_EQ(fire_frame, 172);
    EXPECT_EQ(r.vulnerable, 1);
    EXPECT_EQ(r.facing, 0);  // the heroine is never right of a waypoint
}

}  // namespace
