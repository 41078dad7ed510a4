// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace line: the game-flow state and a summary of every subsystem,
// doubles printed exactly. Values of subsystems not built yet print 0.
#include "audio/audio.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "trace.h"

#include "core/game_flow.h"
#include "audio/audio.h"
#include "core/sounds.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "effects/effects.h"
#include "front/story.h"
#include "player/anchor.h"
#include "core/camera.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "player/items.h"
#include "world/enemies.h"

namespace sim {

namespace {

// A JSON string body: the few characters that need escaping in file names.
void write_string(std::FILE* out, const char* s) {
    // Only quote and backslash get a backslash before them, e.g. a"b is written as "a\"b".
    std::fputc('"', out);
    for (; *s; ++s) {
        if (*s == '"' || *s == '\\') std::fputc('\\', out);
        std::fputc(*s, out);
    }
    std::fputc('"', out);
}

// Opens the line's JSON object, which write_audio closes; every writer in between ends its members
// with a comma, so write_trace_line must call this first and write_audio last.
void write_flow(std::FILE* out, long frame) {
    const core::GameFlow& f = core::flow;
    std::fprintf(out,
                 "{\"frame\":%ld,\"scene\":%d,\"scene_frame\":%d,\"stage_index\":%d,\"boss_phase\":%d,"
                 "\"fade_level\":%d,\"remaining_time\":%d,\"lives\":%d,\"defeat_count\":%d,\"ending_number\":%d,",
                 frame, f.scene, f.scene_frame, f.stage_index, f.boss_phase, f.fade_level, f.remaining_time,
                 f.lives, f.defeat_count, f.ending_number);
    const int* e = f.endings_seen;
    // Exactly five entries are printed, so endings_seen is read as at least five ints.
    std::fprintf(out, "\"endings_seen\":[%d,%d,%d,%d,%d],", e[0], e[1], e[2], e[3], e[4]);
}

int active_sparks() {
    int n = 0;
    // Each particle whose active flag is nonzero adds 1.
    for (const player::HeroineParticle& p : player::sparks) n += p.active != 0;
    return n;
}

void write_heroine(std::FILE* out) {
    const player::Heroine& h = player::heroine;
    const player::HeroineAction& a = player::heroine_action;
    const player::AnchorChain& c = player::anchor_chain;
    // %.17g gives 17 significant digits, enough for any double to read back as the same value.
    std::fprintf(out,
                 "\"heroine\":{\"x\":%.17g,\"y\":%.17g,\"vx\":%.17g,\"vy\":%.17g,\"state\":%d,\"state_timer\":%d,"
                 "\"pose\":%d,\"hit_points\":%d,\"score\":%d,\"on_ground\":%d,\"jump_count\":%d,"
                 "\"facing_right\":%d},",
                 h.x, h.y, h.vx, h.vy, h.state, h.state_timer, h.pose, h.hit_points, h.score, h.on_ground,
                 h.jump_count, h.facing_right);
    std::fprintf(out, "\"action\":{\"busy\":%d,\"type\":%d,\"counter\":%d},", a.busy, a.type, a.counter);
    std::fprintf(out, "\"anchor\":{\"active\":%d,\"phase\":%d,\"chain_count\":%d,\"head_x\":%.17g,\"head_y\":%.17g},",
                 c.active, c.phase, c.chain_count, c.head_x, c.head_y);
    std::fprintf(out, "\"camera\":{\"x\":%.17g,\"y\":%.17g},", core::camera_x, core::camera_y);
}

void write_boss_and_pools(std::FILE* out) {
    const boss::BossRecord& b = boss::boss_record;
    const boss::PatternState& p = boss::bullet_block.pattern;
    std::fprintf(out,
                 "\"boss\":{\"state\":%d,\"hp\":%d,\"x\":%.17g,\"y\":%.17g,\"boss_lost\":%d,\"state_timer\":%d,"
                 "\"pose\":%d,\"vulnerable\":%d,\"vx\":%.17g,\"vy\":%.17g,"
                 "\"pattern\":{\"running\":%d,\"id\":%d,\"frame\":%d}},",
                 b.state, b.hp, b.x, b.y, b.boss_lost, b.state_timer, b.pose, b.vulnerable, b.vx, b.vy, p.running,
                 p.id, p.frame);
    // Each pool reports only how many entries are active, not their contents.
    std::fprintf(out,
                 "\"pools\":{\"enemies\":%d,\"effects\":%d,\"bullets\":%d,\"items\":%d,\"sparks\":%d,"
                 "\"emitters\":%d},",
                 world::active_enemy_count(), effects::active_effect_count(), boss::active_boss_bullet_count(),
                 player::active_item_count(), active_sparks(), effects::active_emitter_count());
}

void write_story(std::FILE* out) {
    const front::StoryRunner& s = front::story_runner;
    // The story runner's record, byte and row, so a trace shows how far a script has been read.
    std::fprintf(out, "\"story\":{\"record\":%d,\"byte\":%d,\"row\":%d},", s.record, s.byte, s.row);
}

void write_audio(std::FILE* out) {
    std::fputs("\"sounds\":[", out);
    bool first = true;
    // Only sound numbers with a nonzero request are listed: requests 3 and 7 give [3,7], and none
    // gives []. The first flag keeps the comma off the first entry.
    for (int n = 0; n < core::SOUND_REQUEST_COUNT; ++n) {
        if (core::sound_requests[n] == 0) continue;
        std::fprintf(out, first ? "%d" : ",%d", n);
        first = false;
    }
    std::fprintf(out, "],\"music\":{\"state\":%d,\"file\":", core::music_state);
    // The music file name goes through write_string, so a quote or backslash in it stays valid
    // JSON.
    write_string(out, audio::current_music_file());
    // Closes the music object and then the whole object; the newline ends the record, giving one
    // object per line.
    std::fputs("}}\n", out);
}

}  // namespace

// Writes exactly one line per call; nothing here flushes the stream.
void write_trace_line(std::FILE* out, long frame) {
    write_flow(out, frame);
    write_heroine(out);
    write_boss_and_pools(out);
    write_story(out);
    write_audio(out);
}

}  // namespace sim
