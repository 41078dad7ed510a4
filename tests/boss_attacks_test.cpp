// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The later bosses' attacks and scripts: the swarm's target and its orbs'
// arrival, the lightning columns by age, Mirt's course and the timeline
// rows that script the bosses.
#include "boss/behaviours.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "boss/sheet.h"
#include "boss/timeline.h"
#include "effects/effects.h"
#include "player_fixture.h"
#include "world/collision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fixture::PlayerTest;

class BossAttackTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        effects::clear_effects_and_emitters();
        core::flow.scene = core::SCENE_BOSS_PLAY;
        core::flow.boss_phase = 1;
        boss::clear_boss();
        boss::clear_boss_bullet_block();
    }
    void TearDown() override {
        boss::clear_boss_bullet_block();
        effects::clear_effects_and_emitters();
        PlayerTest::TearDown();
    }
    // One boss-play frame of the pattern and the bullets, sounds cleared first.
    static void pattern_frame() {
        core::clear_sound_requests();
        boss::run_attack_pattern();
        boss::break_boss_bullets();
        boss::update_boss_bullets();
    }
    static int live_bullets() { return boss::active_boss_bullet_count(); }
};

// ------------------------------------------------------------ the swarm

// Five crosses of four orbs on frames 0..40, group 3 breakable; the target
// is chosen on frame 100 within 200 px of the heroine on each axis, while
// the oldest orb is 100 frames old and still looping on the spot.
TEST_F(BossAttackTest, SwarmGathersThenMarksATargetNearTheHeroine) {
    fixture::load_map(fixture::empty_rows(20, 15));
    boss::boss_record.x = 700, boss::boss_record.y = 400;
    player::heroine.x = 300, player::heroine.y = 900;
    boss::start_attack_pattern(boss::PATTERN_SWARM, 500);
    for (int f = 0; f <= 100; ++f) pattern_frame();
    ASSERT_EQ(live_bullets(), 20);
    int breakable = 0, oldest = 0;
    for (const boss::BossBullet& b : boss::bullet_block.bullets) {
        if (b.active == 0) continue;
        breakable += b.bullet_type == boss::BULLET_BREAKABLE;
        oldest = std::max(oldest, b.age);
        EXPECT_LT(std::hypot(b.x - 700, b.y - 400), 150 + 30 + 5 * 6.0);  // on the ring, looping
    }
    EXPECT_EQ(breakable, 4);
    EXPECT_LT(oldest, 180);
    const boss::PatternState& p = boss::bullet_block.pattern;
    EXPECT_LE(std::fabs(p.target_x - 300), 200.0);
    EXPECT_LE(std::fabs(p.target_y - 900), 200.0);
    EXPECT_FALSE(p.target_x == 0 && p.target_y == 0);
}

// A homing orb goes out with sound 28 when it comes within 30 px of the
// target (squared distance below 900), measured before this frame's move.
TEST_F(BossAttackTest, HomingOrbIsRemovedOnlyWithinThirtyOfTheTarget) {
    struct Case {
        double dx, dy;
        bool removed;
    };
    constexpr Case CASES[] = {
        {29.9, 0, true},    // just inside
        {0, -29.9, true},   // inside, from below
        {21, 21, true},     // 882 < 900
        {30, 0, false},     // exactly 30: 900 is not below 900
        {22, 22, false},    // 968
        {200, 0, false},    // far
    };
    for (const Case& c : CASES) {
        boss::clear_boss_bullet_block();
        boss::start_attack_pattern(boss::PATTERN_SWARM, 500);
        boss::PatternState& p = boss::bullet_block.pattern;
        p.frame = 300;  // past every spawn and the target choice
        p.target_x = 1000, p.target_y = 500;
        boss::BossBullet& b = boss::bullet_block.bullets[0];
        b.active = boss::BULLET_FLYING;
        b.life = 500;
        b.age = 200;
        b.x = 1000 + c.dx, b.y = 500 + c.dy;
        core::clear_sound_requests();
        boss::run_attack_pattern();
        EXPECT_EQ(b.active == boss::BULLET_FREE, c.removed) << c.dx << "," << c.dy;
        EXPECT_EQ(core::sound_requests[28] == 1, c.removed) << c.dx << "," << c.dy;
    }
}

// At age 180 an orb is kicked at random (sound 19); from then on it homes.
TEST_F(BossAttackTest, OrbIsKickedAtAge180ThenHomes) {
    boss::start_attack_pattern(boss::PATTERN_SWARM, 500);
    boss::PatternState& p = boss::bullet_block.pattern;
    p.frame = 300;
    p.target_x = 0, p.target_y = 0;
    boss::BossBullet& b = boss::bullet_block.bullets[0];
    b.active = boss::BULLET_FLYING, b.life = 500, b.age = 180, b.x = 1000, b.y = 1000;
    core::clear_sound_requests();
    boss::run_attack_pattern();
    EXPECT_EQ(core::sound_requests[19], 1);
    EXPECT_LE(std::fabs(b.vx), 10.0);
    EXPECT_LE(std::fabs(b.vy), 10.0);
    b.age = 181;
    boss::run_attack_pattern();
    // A tenth of the way to the target plus the small loop of 5 px a frame.
    EXPECT_NEAR(b.vx, -100, 5.0 + 1e-9);
    EXPECT_NEAR(b.vy, -100, 5.0 + 1e-9);
}

// ------------------------------------------------------------ the lightning

// A strike's column by age: a single point at (x, 300) for ages 1..29, which
// still counts against a box holding it strictly; from 30 it is 2000 high,
// opens to 100 wide by 59, stays open through 89 and closes by 119.
TEST_F(BossAttackTest, StrikeColumnWidthsByAge) {
    for (int d = 0; d < 5; ++d) world::cell_at(4 + d, 5).x = 160 + 80 * d;
    boss::start_attack_pattern(boss::PATTERN_LIGHTNING, 1500);
    const boss::BossBullet& b = boss::bullet_block.bullets[0];
    const core::Box heroine_around_point{190, 250, 230, 320};  // holds (200, 300) strictly
    const core::Box heroine_beside_point{200, 250, 240, 320};  // (200, 300) on its edge
    bool shook = false;
    for (int frame = 0; frame < 120; ++frame) {
        pattern_frame();
        const int age = b.age - 1;  // the age the pattern step saw this frame
        const core::Box box = b.box;
        shook |= core::sound_requests[30] == 1 && core::sound_requests[34] == 1 && age == 30;
        if (age >= 1 && age < 30) {
            EXPECT_EQ(b.box.x1, 200) << age;
            EXPECT_EQ(b.box.x2, 200) << age;
            EXPECT_EQ(b.box.y1, 300) << age;
            EXPECT_EQ(b.box.y2, 300) << age;
            EXPECT_TRUE(core::boxes_overlap(box, heroine_around_point)) << age;
            EXPECT_FALSE(core::boxes_overlap(box, heroine_beside_point)) << age;
        } else if (age >= 30 && age < 60) {
            EXPECT_NEAR(b.width, (age - 29) * 3.3333333333333335, 1e-9) << age;
            EXPECT_EQ(b.height, 2000) << age;
        } else if (age >= 60 && age < 90) {
            EXPECT_EQ(b.width, 100) << age;
            EXPECT_EQ(b.box.y1, 300 - 1000) << age;
        } else if (age >= 90 && age < 120) {
            EXPECT_NEAR(b.width, 100 - (age - 89) * 3.3333333333333335, 1e-9) << age;
        }
    }
    EXPECT_TRUE(shook);
    EXPECT_EQ(b.damage, 40);
}

// The columns strike the five block cells in order, every 200 frames, at
// their centres; the second strike takes the first one's slot and still
// opens, its age starting again at 0. Then six strikes at the heroine.
TEST_F(BossAttackTest, StrikesFollowTheBlocksThenTheHeroine) {
    for (int d = 0; d < 5; ++d) world::cell_at(4 + d, 5).x = 100 * d;
    player::heroine.x = 333;
    boss::start_attack_pattern(boss::PATTERN_LIGHTNING, 1500);
    const boss::BossBullet& b = boss::bullet_block.bullets[0];
    std::vector<double> strikes;
    for (int frame = 0; frame < 1500; ++frame) {
        pattern_frame();
        if (core::sound_requests[33]) {
            int newest = 0;  // new strikes start at age 0, counted once by the bullet step
            for (const boss::BossBullet& s : boss::bullet_block.bullets)
                if (s.active > 0 && s.age == 1) newest += 1, strikes.push_back(s.x);
            EXPECT_EQ(newest, 1) << frame;
        }
        if (frame == 200 + 45) {
            EXPECT_GT(b.width, 0) << "the reused slot never opened";
        }
    }
    const std::vector<double> expected = {40, 140, 240, 340, 440, 333, 333, 333, 333, 333, 333};
    EXPECT_EQ(strikes, expected);
    EXPECT_EQ(live_bullets(), 0);
}

// ------------------------------------------------------------ Mirt

// Mirt's course: still until frame 340, the drop lands on (1760,
// 640) ten frames after frame 460, and the course ends at (19920, 1120)
// on frame 2430, losing the race for the heroine only in boss play.
TEST_F(BossAttackTest, MirtCourseEndsAtTheGoalOnFrame2430) {
    for (bool boss_play : {true, false}) {
        boss::clear_boss();
        boss::set_up_boss(2);
        fixture::load_map(fixture::empty_rows(4, 4));
        const boss::FightFrame frame{2, 400, boss_play};
        boss::BossRecord& r = boss::boss_record;
        for (int f = 0; f <= 2430; ++f) {
            boss::update_boss(frame);
            if (f == 339) {
                EXPECT_EQ(r.x, 700);
            }
            if (f == 469) {
                EXPECT_NEAR(r.x, 1760, 1e-6);
                EXPECT_NEAR(r.y, 640, 1e-6);
            }
            if (f < 2430) {
                ASSERT_EQ(r.boss_lost, 0) << f;
            }
        }
        EXPECT_NEAR(r.x, 19920, 1e-6);
        EXPECT_NEAR(r.y, 1120, 1e-6);
        EXPECT_EQ(r.vx, 0);
        EXPECT_EQ(r.boss_lost, boss_play ? 1 : 0);
        EXPECT_EQ(r.pose, boss::POSE_MOVE);
        EXPECT_EQ(r.facing, 1);
    }
}

// ------------------------------------------------------------ timelines

// Each row runs on the clock values it names and on no other, rows of one
// frame in table order; a fighting-only row waits while the boss recovers,
// and a lost race counts only in boss play.
TEST_F(BossAttackTest, TimelineRunsEachRowOnItsFrames) {
    using boss::at, boss::during;
    constexpr boss::TimelineRow ROWS[] = {
        at(2, boss::ACT_SOUND, core::SOUND_CHARGE),
        during(4, 6, boss::ACT_SOUND, core::SOUND_LEAP),
        boss::when_fighting(at(8, boss::ACT_SOUND, core::SOUND_GATHER)),
        at(9, boss::ACT_VELOCITY, 1, 2),
        at(9, boss::ACT_PUSH, 0.5),  // after the velocity: vx 1.5, vy 0
        at(10, boss::ACT_LOSE_RACE),
    };
    const boss::BossSheetRow& tarr = boss::boss_sheet(boss::BOSS_TARR);
    struct Case {
        int clock;
        int state;
        bool boss_play;
        int sound;  // the one sound requested, or -1 for none
    };
    constexpr Case CASES[] = {
        {1, boss::BOSS_FIGHTING, true, -1},
        {2, boss::BOSS_FIGHTING, true, core::SOUND_CHARGE},
        {3, boss::BOSS_FIGHTING, true, -1},
        {4, boss::BOSS_FIGHTING, true, core::SOUND_LEAP},
        {6, boss::BOSS_RECOVERING, true, core::SOUND_LEAP},
        {7, boss::BOSS_FIGHTING, true, -1},
        {8, boss::BOSS_FIGHTING, true, core::SOUND_GATHER},
        {8, boss::BOSS_RECOVERING, true, -1},
        {8, boss::BOSS_DEFEATED, true, -1},
    };
    for (const Case& c : CASES) {
        boss::boss_record.state = c.state;
        core::clear_sound_requests();
        boss::run_timeline(ROWS, c.clock, tarr, boss::FightFrame{0, 100, c.boss_play});
        int requested = 0;
        for (int n = 0; n < core::SOUND_REQUEST_COUNT; ++n) requested += core::sound_requests[n];
        EXPECT_EQ(requested, c.sound < 0 ? 0 : 1) << c.clock;
        if (c.sound >= 0) {
            EXPECT_EQ(core::sound_requests[c.sound], 1) << c.clock;
        }
    }
    boss::BossRecord& r = boss::boss_record;
    r.vx = r.vy = 7;
    boss::run_timeline(ROWS, 9, tarr, boss::FightFrame{0, 100, true});
    EXPECT_EQ(r.vx, 1.5);
    EXPECT_EQ(r.vy, 0);
    for (bool boss_play : {false, true}) {
        r.boss_lost = 0;
        boss::run_timeline(ROWS, 10, tarr, boss::FightFrame{0, 100, boss_play});
        EXPECT_EQ(r.boss_lost, boss_play ? 1 : 0);
    }
}

}  // namespace
