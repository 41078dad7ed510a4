// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement table, the placement file reader and activation: a stage's
// enemies wait in the table until the heroine comes within 800 pixels of
// their spawn point, then fill their enemy slot.
#include "core/pool.h"
#include "platform/platform.h"
#include "world/enemies.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace world {

EnemyPlacement enemy_placements[ENEMY_PLACEMENT_COUNT];
EnemySlot enemy_slots[ENEMY_SLOT_COUNT];

namespace {

constexpr int HEADER_LINES = 2;
constexpr int END_BYTE = 0xFF;  // like the end of the file, ends the reading at once

// Where the reader takes its bytes from: next() gives 0..255, or -1 at the end.
struct ByteSource {
    int (*next)(void* context);
    void* context;
};

struct MemoryBytes {
    const uint8_t* data;
    int size;
    int at;
};

int next_memory_byte(void* context) {
    MemoryBytes& m = *static_cast<MemoryBytes*>(context);
    return m.at < m.size ? m.data[m.at++] : -1;
}

int next_file_byte(void* context) { return platform::file_getc(*static_cast<int*>(context)); }

bool ends_reading(int b) { return b < 0 || b == END_BYTE; }

// Decimal integer like atoi: blanks, a sign, digits; clamped to int.
int32_t read_int(const char* text) {
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(v);
}

// Real number like atof, kept in single precision before it is widened.
double read_real(const char* text) {
    double v = std::strtod(text, nullptr);
    if (v > FLT_MAX) return HUGE_VAL;
    if (v < -FLT_MAX) return -HUGE_VAL;
    return static_cast<double>(static_cast<float>(v));
}

// Stores the text of one column into a placement.
void store_field(EnemyPlacement& p, int column, const char* text) {
    switch (column) {
        case 0: p.slot = read_int(text); break;
        case 1: p.spare = read_int(text); break;
        case 2: p.pattern = read_int(text); break;
        case 3: p.look = read_int(text); break;
        case 4: p.x = read_real(text); break;
        case 5: p.y = read_real(text); break;
        case 6: p.hit_points = read_int(text); break;
        case 7: p.height = read_int(text); break;
        case 8: p.width = read_int(text); break;
        default: p.guarded = read_int(text); break;
    }
}

// Skips everything up to and including the second line feed. False when
// the bytes ran out first.
bool skip_header(const ByteSource& in) {
    for (int lines = 0; lines < HEADER_LINES;) {
        int b = in.next(in.context);
        if (ends_reading(b)) return false;
        if (b == '\n') ++lines;
    }
    return true;
}

// Reads the fields after the header: comma or line feed ends a field, 64
// bytes end it too, a slash drops the field so far and the rest of its line.
// Ten fields make a record; reading stops after the 1000th record.
int read_fields(const ByteSource& in) {
    char text[PLACEMENT_FIELD_BYTES + 1];
    int length = 0, column = 0, record = 0, stored = 0;
    while (record < ENEMY_PLACEMENT_COUNT) {
        int b = in.next(in.context);
        if (ends_reading(b)) break;
        if (b == '/') {
            do b = in.next(in.context);
            while (!ends_reading(b) && b != '\n');
            if (ends_reading(b)) break;
            length = 0;
            continue;
        }
        bool delimiter = b == ',' || b == '\n';
        if (!delimiter) text[length++] = static_cast<char>(b);
        if (!delimiter && length < PLACEMENT_FIELD_BYTES) continue;
        text[length] = '\0';
        store_field(enemy_placements[record], column, text);
        ++stored;
        length = 0;
        if (++column == PLACEMENT_COLUMNS) {
            column = 0;
            ++record;
        }
    }
    return stored;
}

int read_placements(const ByteSource& in) { return skip_header(in) ? read_fields(in) : 0; }

// Fills slot s from placement p: position, box, circles and the counters.
void fill_slot(EnemySlot& e, const EnemyPlacement& p) {
    e.state = ENEMY_ACTIVE;
    e.look = p.look;
    e.pattern = p.pattern;
    e.hit_points = p.hit_points;
    e.guarded = p.guarded;
    e.home_x = e.x = p.x;
    e.home_y = e.y = p.y;
    e.width = p.width;
    e.height = p.height;
    e.box = core::box_around(e.x, e.y, e.width, e.height);
    const double foot_y = e.y + e.height / 2 - ENEMY_FOOT_RADIUS;
    e.foot_left = CollisionCircle{e.x - e.width / 2, foot_y, ENEMY_FOOT_RADIUS, 0.0};
    e.foot_right = CollisionCircle{e.x + e.width / 2, foot_y, ENEMY_FOOT_RADIUS, 0.0};
    e.body = CollisionCircle{e.x, e.y, ENEMY_BODY_RADIUS, 0.0};
    e.age = 0;
    e.facing_right = 0;
    e.spin = 0.0;
}

}  // namespace

void clear_enemy_placements() { std::memset(enemy_placements, 0xFF, sizeof enemy_placements); }

void clear_enemy_slots() { core::clear_pool(enemy_slots); }

// Stage start: reads the stage's placement file through the platform's file
// reader. A missing file leaves every placement empty and is returned.
core::LoadFailure load_enemy_placements(int stage, int phase) {
    char path[core::LOAD_PATH_CHARS];
    std::snprintf(path, sizeof path, "dat/csv/honban/stage%d-%d.pat", stage, phase);
    int file = platform::file_open(path);
    if (file == 0) return core::load_failure(path, core::LOAD_MISSING);
    read_placements(ByteSource{next_file_byte, &file});
    platform::file_close(file);
    return core::load_ok();
}

int parse_enemy_placements_bytes(const uint8_t* data, int size) {
    MemoryBytes m{data, size < 0 ? 0 : size, 0};
    return read_placements(ByteSource{next_memory_byte, &m});
}

// First enemy step of each stage-play frame: every placement whose slot is
// free and whose spawn point lies within 800 pixels of the heroine (but not
// exactly on her) fills its slot. A never-read position fails the test.
void activate_enemies(FocusPoint heroine) {
    const double hx = heroine.x;
    const double hy = heroine.y;
    for (const EnemyPlacement& p : enemy_placements) {
        if (p.slot < 0 || p.slot >= ENEMY_SLOT_COUNT) continue;
        EnemySlot& e = enemy_slots[p.slot];
        if (e.state != ENEMY_FREE) continue;
        const double d = std::sqrt((hx - p.x) * (hx - p.x) + (hy - p.y) * (hy - p.y));
        if (!(0 < d && d < ACTIVATION_DISTANCE)) continue;
        fill_slot(e, p);
    }
}

bool read_active_enemy(int slot, core::Box* box, double* x) {
    if (slot < 0 || slot >= ENEMY_SLOT_COUNT || enemy_slots[slot].state != ENEMY_ACTIVE) return false;
    const EnemySlot& e = enemy_slots[slot];
    *box = e.box;
    *x = e.x;
    return true;
}

int active_enemy_count() {
    return core::count_in_use(enemy_slots, [](const EnemySlot& e) { return e.state != ENEMY_FREE; });
}

}  // namespace world
