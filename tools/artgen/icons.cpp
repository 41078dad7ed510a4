// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon set: the anchor and its island from the title
// picture, cut square and drawn at each hicolor size with rounded corners.
#include "icons.h"

#include "canvas.h"
#include "pictures.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace artgen {

namespace {

constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The square of the 1000 x 750 title picture the icon shows.
constexpr double CROP_X = 688, CROP_Y = 326, CROP_SIZE = 300;
// The title is drawn this many times larger, so the 512 icon is cut from
// more pixels than it has.
constexpr double TITLE_SCALE = 2.0;
constexpr double CORNER = 0.18;  // corner radius as a share of the side

void rounded_square(cairo_t* cr, double side) {
    const double r = side * CORNER;
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, side - r, side - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, side - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

bool write_icons(const std::filesystem::path& out_dir, const char* id) {
    Canvas title(static_cast<int>(1000 * TITLE_SCALE), static_cast<int>(750 * TITLE_SCALE));
    cairo_scale(title.cr, TITLE_SCALE, TITLE_SCALE);
    draw_title_background(title, 0);
    cairo_surface_flush(title.surface);
    bool ok = true;
    for (int size : ICON_SIZES) {
        Canvas icon(size, size);
        const double k = size / (CROP_SIZE * TITLE_SCALE);
        cairo_save(icon.cr);
        rounded_square(icon.cr, size);
        cairo_clip(icon.cr);
        cairo_scale(icon.cr, k, k);
        cairo_set_source_surface(icon.cr, title.surface, -CROP_X * TITLE_SCALE, -CROP_Y * TITLE_SCALE);
        cairo_pattern_set_filter(cairo_get_source(icon.cr), CAIRO_FILTER_BEST);
        cairo_paint(icon.cr);
        cairo_restore(icon.cr);
        char dir[64];
        std::snprintf(dir, sizeof dir, "%dx%d/apps", size, size);
        const std::filesystem::path folder = out_dir / dir;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        ok = !ec && write_png(icon, (folder / (std::string(id) + ".png")).string()) && ok;
    }
    return ok;
}

}  // namespace artgen
