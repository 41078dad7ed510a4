// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Map drawing: the parallax background, then the tiles.
#include <cmath>

#include "core/camera.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "world/cells.h"
#include "world/map.h"
#include "world/stage_images.h"

namespace world {

namespace {

constexpr double FAR_AWAY = 1e9;  // screen positions are kept within this

// A real screen coordinate cut towards zero, kept inside the int range.
int cut(double v) {
    if (!(v > -FAR_AWAY)) return int(-FAR_AWAY);
    if (v > FAR_AWAY) return int(FAR_AWAY);
    return int(v);
}

// Where the first copy of a picture of this size starts on one axis: the
// origin, moved back by whole pictures while it lies past the screen's
// edge (the camera looks above or left of the map, as in some arenas).
double first_copy(double origin, int size) {
    if (!(origin > 0)) return origin;
    return origin - std::ceil(origin / size) * size;
}

// Where the camera looks above or left of the map (as in some arenas) the
// origin lies inside the screen: copies laid edge to edge from before it
// cover that band, beneath the four copies drawn after them.
void fill_before_origin(BackgroundOrigin o, int bw, int bh, int handle) {
    if (!(o.x > 0) && !(o.y > 0)) return;
    double x0 = first_copy(o.x, bw);
    double y0 = first_copy(o.y, bh);
    int across = platform::SCREEN_W / bw + 2;
    int down = platform::SCREEN_H / bh + 2;
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            int x = cut(x0 + double(i) * bw);
            int y = cut(y0 + double(j) * bh);
            if (x < platform::SCREEN_W && y < platform::SCREEN_H) platform::draw_image(x, y, handle, false);
        }
}

// Drawn four times, opaque, without the shake: the picture in use at the
// origin, below it, below right and right of it.
void draw_background() {
    const StageImages& im = stage_images;
    int handle = im.backgrounds[im.background_in_use == 1 ? 1 : 0];
    if (handle < 0) return;
    BackgroundOrigin o = background_origin();
    int bw = im.background_width;
    int bh = im.background_height;
    if (bw > 0 && bh > 0) fill_before_origin(o, bw, bh, handle);
    platform::draw_image(cut(o.x), cut(o.y), handle, false);
    platform::draw_image(cut(o.x), cut(bh + o.y), handle, false);
    platform::draw_image(cut(bw + o.x), cut(bh + o.y), handle, false);
    platform::draw_image(cut(bw + o.x), cut(o.y), handle, false);
}

// A picture handle with its size, to skip cells that land off screen
// without a call for each.
struct Picture {
    int handle;
    int w, h;
};

struct StagePictures {
    Picture tiles[TILE_IMAGE_SLOTS];
    Picture ufo[UFO_ANIMATIONS][UFO_FRAMES];
};

Picture measure(int handle) {
    Picture p{handle, 0, 0};
    if (handle >= 0 && platform::image_size(handle, &p.w, &p.h) != 0) p.handle = -1;
    return p;
}

void measure_all(StagePictures& out) {
    for (int i = 0; i < TILE_IMAGE_SLOTS; ++i) out.tiles[i] = measure(stage_images.tiles[i]);
    for (int a = 0; a < UFO_ANIMATIONS; ++a)
        for (int f = 0; f < UFO_FRAMES; ++f) out.ufo[a][f] = measure(stage_images.ufo[a][f]);
}

// The picture a cell shows now: a tile slot, or frame (timer mod 40) / 10
// of a UFO animation.
const Picture* cell_picture(const StagePictures& pictures, const StageCell& cell) {
    int image = cell.image;
    if (image < TILE_IMAGE_SLOTS) return &pictures.tiles[image];
    int anim = image - FIRST_UFO_IMAGE;
    if (anim >= UFO_ANIMATIONS) return nullptr;
    int period = UFO_FRAMES * UFO_FRAME_LENGTH;
    int frame = ((cell.timer % period + period) % period) / UFO_FRAME_LENGTH;
    return &pictures.ufo[anim][frame];
}

}  // namespace

// The background moves at 1/q of the camera's speed on each axis; a map
// narrower (or lower) than its picture gives q = 0 and the background stands
// still on that axis.
BackgroundOrigin background_origin() {
    int bw = stage_images.background_width;
    int bh = stage_images.background_height;
    int qx = bw > 0 ? map_pixel_width / bw : 0;
    int qy = bh > 0 ? map_pixel_height / bh : 0;
    return BackgroundOrigin{qx != 0 ? -core::camera_x / qx : 0.0, qy != 0 ? -core::camera_y / qy : 0.0};
}

// Step 1 of the frame composition: background, then every present cell's
// picture at its world position less the camera, plus the shake. Pictures
// wholly off the screen are skipped here rather than clipped one by one by
// the platform; what shows is the same.
void draw_stage() {
    draw_background();
    StagePictures pictures;
    measure_all(pictures);
    for (int r = 0; r <= map_last_row; ++r) {
        for (int c = 0; c < map_columns; ++c) {
            const StageCell& cell = stage_cells[r * MAP_ROW_STRIDE + c];
            if (cell.present == 0 || cell.image < 0) continue;
            const Picture* p = cell_picture(pictures, cell);
            if (p == nullptr || p->handle < 0) continue;
            const core::ScreenPoint at = core::world_to_screen(cell.x, cell.y);
            int x = cut(at.x);
            int y = cut(at.y);
            if (x >= platform::SCREEN_W || y >= platform::SCREEN_H || x + p->w <= 0 || y + p->h <= 0) continue;
            platform::draw_image(x, y, p->handle, true);
        }
    }
}

}  // namespace world
