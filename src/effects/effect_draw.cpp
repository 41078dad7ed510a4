// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pictures and the drawing of the pool, one kind at a time.
#include "core/camera.h"
#include "math/trig.h"
#include "core/stages.h"
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/effect_rows.h"
#include "effects/effects.h"
#include "core/shake.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdio>

namespace effects {

namespace {

constexpr int INTRO_PATH_CHARS = 40;

// The picture placed by the effect's style: world styles through the camera
// and the shake, the screen style through the shake only.
void draw_one(const EffectSlot& e) {
    const bool mirror = e.mirror == 1;
    switch (e.draw_style) {
    case STYLE_BEAM: {
        // Length along the angle, thickness across it, from the start point.
        const auto [px, py] = core::world_to_screen(e.x, e.y);
        const double c = math::cos(e.angle), s = math::sin(e.angle);
        const double h = e.extent_y * s / 2, k = e.extent_y * c / 2;
        const double lx = e.extent_x * c, ly = e.extent_x * s;
        platform::draw_quad(px + h, py - k, px + lx + h, py + ly - k, px + lx - h, py + ly + k, px - h, py + k,
                            e.image, false);
        break;
    }
    case STYLE_STRETCHED: {
        const auto [left, top] = core::world_to_screen(e.x, e.y);
        const double right = left + e.extent_x, bottom = top + e.extent_y;
        platform::draw_quad(left, top, right, top, right, bottom, left, bottom, e.image, true);
        break;
    }
    case STYLE_SCREEN:
        platform::draw_rota(e.x + core::shake_x, e.y + core::shake_y, e.scale, e.angle, e.image, true, mirror);
        break;
    default: {
        const core::ScreenPoint p = core::world_to_screen(e.x, e.y);
        platform::draw_rota(p.x, p.y, e.scale, e.angle, e.image, true, mirror);
        break;
    }
    }
}

}  // namespace

EffectImages effect_images;

// Start-up: every effect picture; a file that fails keeps -1.
void load_effect_images() {
    for (const PictureFile& f : PICTURE_FILES) effect_images.handle[f.picture] = platform::load_image(f.path);
    platform::load_image_cells(LIGHT_FILE, LIGHT_FRAMES, LIGHT_FRAMES, 1, LIGHT_FRAME_SIZE, LIGHT_FRAME_SIZE,
                               &effect_images.handle[PIC_LIGHT]);
}

// Stage images hook: the stage's two title-card halves; only stage 0 has a
// caption, which stays for the later stages.
void load_intro_images(int stage) {
    if (stage < 0 || stage >= core::STAGE_COUNT) return;
    char path[INTRO_PATH_CHARS];
    std::snprintf(path, sizeof path, "dat/img/stage%d/ss00.jpg", stage + 1);
    effect_images.handle[PIC_INTRO_TOP] = platform::load_image(path);
    std::snprintf(path, sizeof path, "dat/img/stage%d/ss01.jpg", stage + 1);
    effect_images.handle[PIC_INTRO_BOTTOM] = platform::load_image(path);
    if (stage == 0) effect_images.handle[PIC_INTRO_CAPTION] = platform::load_image("dat/img/stage1/al00.dat");
}

// The stage-clear curtain (the caller sets its blend) and the story
// scenes' background (opaque).
void draw_curtain(bool transparent) { platform::draw_image(0, 0, effect_images.handle[PIC_CURTAIN], transparent); }

namespace {

// One effect with its blend and bilinear filtering around it.
void draw_blended(const EffectSlot& e) {
    platform::set_bilinear(true);
    if (e.blend == EFFECT_BLEND_ADDITIVE) platform::set_blend(platform::BLEND_ADD, e.blend_param);
    if (e.blend == EFFECT_BLEND_ALPHA) platform::set_blend(platform::BLEND_ALPHA, e.blend_param);
    draw_one(e);
    if (e.blend == EFFECT_BLEND_ADDITIVE || e.blend == EFFECT_BLEND_ALPHA) platform::set_blend(platform::BLEND_NONE, 0);
    platform::set_bilinear(false);
}

// Active slots of each kind in index order, as chains through
// next_of_kind; built by one walk of the pool per pass.
constexpr int NO_SLOT = -1;
int first_of_kind[EFFECT_KIND_COUNT];
int last_of_kind[EFFECT_KIND_COUNT];
int next_of_kind[EFFECT_SLOT_COUNT];

void chain_slots_by_kind() {
    for (int k = 0; k < EFFECT_KIND_COUNT; ++k) first_of_kind[k] = last_of_kind[k] = NO_SLOT;
    for (int i = 0; i < EFFECT_SLOT_COUNT; ++i) {
        const EffectSlot& e = effect_slots[i];
        if (e.active != 1 || e.kind < 0 || e.kind >= EFFECT_KIND_COUNT) continue;
        next_of_kind[i] = NO_SLOT;
        if (last_of_kind[e.kind] == NO_SLOT) {
            first_of_kind[e.kind] = i;
        } else {
            next_of_kind[last_of_kind[e.kind]] = i;
        }
        last_of_kind[e.kind] = i;
    }
}

}  // namespace

// Called by the frame composition for each of its passes. Drawing never
// changes the pool, so one walk serves every kind of the pass.
void draw_pass(DrawPass pass) {
    if (pass == PASS_NONE) return;
    chain_slots_by_kind();
    for (int kind = 0; kind < EFFECT_KIND_COUNT; ++kind) {
        const EffectKindRow& row = KIND_ROWS[kind];
        if (row.pass != pass && row.again != pass) continue;
        for (int i = first_of_kind[kind]; i != NO_SLOT; i = next_of_kind[i]) draw_blended(effect_slots[i]);
    }
}

}  // namespace effects
