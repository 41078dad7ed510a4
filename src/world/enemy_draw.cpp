// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fairies' pictures and their drawing. Looks 0..2 are the three fairy
// sets; look 3 is the shade fairy, the first set drawn half see-through, so
// that a placement meant to be hard to see still shows where it is.
#include "platform/state.h"
#include "core/camera.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "world/enemies.h"

namespace world {

namespace {

constexpr int PICTURE_SETS = 3;
constexpr int LOOKS = 4;
constexpr int ANIM_FRAMES = 4;
constexpr int FAIRY_CELL = 64;
constexpr int SHADE_LOOK = 3;
constexpr int SHADE_ALPHA = 96;

const char* const FAIRY_FILES[PICTURE_SETS] = {
    "dat/img/enemy/yousei1.dat",
    "dat/img/enemy/yousei2.dat",
    "dat/img/enemy/yousei3.dat",
};

int fairy_images[PICTURE_SETS][ANIM_FRAMES] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};

// The picture set a look draws from.
int picture_set_of(int look) { return look == SHADE_LOOK ? 0 : look; }

}  // namespace

// Start-up: each set is one row of four 64 x 64 frames.
void load_enemy_images() {
    for (int s = 0; s < PICTURE_SETS; ++s)
        platform::load_image_cells(FAIRY_FILES[s], ANIM_FRAMES, ANIM_FRAMES, 1, FAIRY_CELL, FAIRY_CELL, fairy_images[s]);
}

// Frame composition: every enemy that is active, hit, recovering or dying,
// centred on its position, turned by its spin, mirrored when it faces right.
void draw_enemies() {
    for (const EnemySlot& e : enemy_slots) {
        if (e.state < ENEMY_DYING || e.state > ENEMY_RECOVERING) continue;
        if (e.look < 0 || e.look >= LOOKS || e.anim_frame < 0 || e.anim_frame >= ANIM_FRAMES) continue;
        const core::ScreenPoint at = core::world_to_screen(e.x, e.y);
        const float sx = static_cast<float>(at.x);
        const float sy = static_cast<float>(at.y);
        const int image = fairy_images[picture_set_of(e.look)][e.anim_frame];
        if (e.look == SHADE_LOOK) platform::set_blend(platform::BLEND_ALPHA, SHADE_ALPHA);
        platform::draw_rota(sx, sy, 1.0, e.spin, image, true, e.facing_right == 1);
        if (e.look == SHADE_LOOK) platform::set_blend(platform::BLEND_NONE, 0);
    }
}

// The fairy pictures, for the game-state register.
int enemy_picture_state(platform::StateBlock* out) {
    out[0] = {"world.fairy_images", fairy_images, sizeof fairy_images};
    return 1;
}

}  // namespace world
