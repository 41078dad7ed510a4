// Attack patterns: timed bullet programs, one row per pattern number. The
// running pattern's state sits at the head of the bullet block.
#include "boss/boss.h"
#include "boss/bullets.h"
#include "player/heroine.h"

#include <cmath>

namespace boss {

namespace {

using Pattern = void (*)(PatternState& p);

// ------------------------------------------------------------ pattern 3

constexpr int BEAM_AIM_FRAME = 0;    // the aim is taken ...
constexpr int BEAM_FIRE_FRAME = 30;  // ... and the line laid half a second later
constexpr int BEAM_SEGMENTS = 12;
constexpr double BEAM_SEGMENT_STEP = 64.0;  // a segment every 64 pixels along the aim
constexpr double BEAM_SEGMENT_SIZE = 64.0;
constexpr int BEAM_LIFE = 20;
constexpr int BEAM_DAMAGE = 20;
constexpr int BEAM_BULLET_HP = 5;
constexpr int BEAM_BLEND_STRENGTH = 255;

// One segment of the line, d pixels from the boss along the aim.
void beam_segment(const PatternState& p, double d) {
    const int slot = find_free_boss_bullet();
    if (slot < 0) return;
    const BossRecord& r = boss_record;
    BossBullet& b = bullet_block.bullets[slot];
    b.active = BULLET_FLYING;
    b.x = r.x + d * std::cos(p.aim_angle);
    b.y = r.y + d * std::sin(p.aim_angle);
    b.angle = p.aim_angle;
    b.speed = 0.0;
    b.draw_angle = 0.0;
    b.width = b.height = BEAM_SEGMENT_SIZE;
    b.life = BEAM_LIFE;
    b.damage = BEAM_DAMAGE;
    b.bullet_hp = BEAM_BULLET_HP;
    b.bullet_type = BULLET_ORDINARY;
    b.blend = BULLET_BLEND_ADDITIVE;
    b.blend_param = BEAM_BLEND_STRENGTH;
    b.scale = 1.0;
    b.mirror = r.facing;
    b.remove_off_map = 1;
}

// The aimed beam line of the first boss: aim at the heroine, then a line of
// twelve still segments that lasts 20 frames where the beam effects flash.
// A segment that finds no free slot is skipped; the others are still laid.
void beam_line(PatternState& p) {
    if (p.frame == BEAM_AIM_FRAME) {
        const player::Heroine& h = player::heroine;
        p.aim_angle = std::atan2(h.y - boss_record.y, h.x - boss_record.x);
    }
    if (p.frame == BEAM_FIRE_FRAME) {
        for (int i = 0; i < BEAM_SEGMENTS; ++i) beam_segment(p, i * BEAM_SEGMENT_STEP);
    }
}

// Pattern numbers never started, and patterns not built yet.
void no_pattern(PatternState&) {}

constexpr int PATTERN_COUNT = 6;
constexpr Pattern PATTERNS[PATTERN_COUNT] = {
    no_pattern,  // 0 not used
    no_pattern,  // 1 not used
    no_pattern,  // 2 not used
    beam_line,   // 3 the first boss's aimed beam line
    no_pattern,  // 4 the spire keeper's orbiting swarm
    no_pattern,  // 5 the storm ruler's lightning
};
static_assert(sizeof PATTERNS / sizeof PATTERNS[0] == PATTERN_COUNT);

}  // namespace

void start_attack_pattern(int pattern, int duration) {
    PatternState& p = bullet_block.pattern;
    if (p.running != 0) return;
    p.running = 1;
    p.id = pattern;
    p.frame = 0;
    p.duration = duration;
}

void run_attack_pattern() {
    PatternState& p = bullet_block.pattern;
    if (p.running <= 0) return;
    if (p.id >= 0 && p.id < PATTERN_COUNT) PATTERNS[p.id](p);
    p.frame += 1;
}

int pattern_running() { return bullet_block.pattern.running; }

}  // namespace boss
