// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qm-artgen: draws the game's pictures into the data folder.
//
//   qm-artgen <dat folder> [name filter]
//   qm-artgen --icons <folder> <application id>
//
// Writes every picture of the table in pictures.cpp (or only those whose path
// contains the filter), or the hicolor icon set, and exits non-zero if any
// could not be written.
#include "canvas.h"
#include "icons.h"
#include "lettering.h"
#include "pictures.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Draws one picture and writes it below dat_dir; false on any failure.
bool make_picture(const artgen::Picture& pic, const std::filesystem::path& dat_dir) {
    const std::filesystem::path out = dat_dir / pic.path;
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "qm-artgen: cannot create %s: %s\n", out.parent_path().c_str(), ec.message().c_str());
        return false;
    }
    artgen::Canvas cv(static_cast<int>(pic.w * pic.scale + 0.5), static_cast<int>(pic.h * pic.scale + 0.5));
    cairo_scale(cv.cr, pic.scale, pic.scale);
    artgen::set_english(artgen::english_variant(pic.path));
    pic.draw(cv, pic.variant);
    if (cairo_status(cv.cr) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "qm-artgen: drawing %s failed: %s\n", pic.path,
                     cairo_status_to_string(cairo_status(cv.cr)));
        return false;
    }
    return pic.format == artgen::Format::JPEG ? artgen::write_jpeg(cv, out.string(), 90)
                                              : artgen::write_png(cv, out.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qm-artgen <dat folder> [name filter]\n");
        return 2;
    }
    if (!artgen::load_fonts()) return 1;
    if (std::strcmp(argv[1], "--icons") == 0) {
        const bool ok = argc == 4 && artgen::write_icons(argv[2], argv[3]);
        if (!ok) std::fprintf(stderr, "qm-artgen: --icons needs a folder and an id, and a writable folder\n");
        artgen::unload_fonts();
        return ok ? 0 : 1;
    }
    const std::filesystem::path dat_dir = argv[1];
    const char* filter = argc > 2 ? argv[2] : nullptr;

    size_t count = 0;
    const artgen::Picture* table = artgen::pictures(&count);
    int written = 0, failed = 0;
    for (size_t i = 0; i < count; ++i) {
        if (filter && !std::strstr(table[i].path, filter)) continue;
        if (make_picture(table[i], dat_dir))
            ++written;
        else
            ++failed;
    }
    artgen::unload_fonts();
    std::printf("qm-artgen: %d pictures written to %s%s\n", written, dat_dir.c_str(),
                failed ? " (some failed)" : "");
    return failed ? 1 : 0;
}
