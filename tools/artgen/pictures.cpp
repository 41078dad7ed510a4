// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the generator writes: path under the data folder, size,
// drawing function and format. Add a row here to add a picture.
#include "pictures.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace artgen {

namespace {

constexpr Format PNG = Format::PNG;
constexpr Format JPEG = Format::JPEG;

const Picture PICTURES[] = {
    // Logo and title screen.
    {"img/title/zl00.dat", 1000, 750, draw_logo, 0, PNG},
    {"img/title/t01.dat", 1000, 750, draw_title_background, 0, PNG},
    {"img/title/t02.dat", 1000, 64, draw_menu_cursor, 0, PNG},
    {"img/title/t03.dat", 300, 60, draw_menu_item, 0, PNG},  // start
    {"img/title/t04.dat", 300, 60, draw_menu_item, 1, PNG},  // options
    {"img/title/t05.dat", 300, 60, draw_menu_item, 2, PNG},  // special
    {"img/title/t06.dat", 300, 60, draw_menu_item, 3, PNG},  // quit

    // Options screen.
    {"img/option/ob00.jpg", 1000, 750, draw_option_background, 0, JPEG},
    {"img/option/ot00.dat", 230, 50, draw_option_label, 0, PNG},  // attack button
    {"img/option/ot01.dat", 230, 50, draw_option_label, 1, PNG},  // anchor button
    {"img/option/ot02.dat", 230, 50, draw_option_label, 2, PNG},  // jump button
    {"img/option/ot03.dat", 230, 50, draw_option_label, 3, PNG},  // music volume
    {"img/option/ot04.dat", 230, 50, draw_option_label, 4, PNG},  // effect volume
    {"img/option/ot05.dat", 230, 50, draw_option_label, 5, PNG},  // save
    {"img/option/ot06.dat", 230, 50, draw_option_label, 6, PNG},  // back to the title
    {"img/option/number/0.dat", 40, 50, draw_small_digit, 0, PNG},
    {"img/option/number/1.dat", 40, 50, draw_small_digit, 1, PNG},
    {"img/option/number/2.dat", 40, 50, draw_small_digit, 2, PNG},
    {"img/option/number/3.dat", 40, 50, draw_small_digit, 3, PNG},
    {"img/option/number/4.dat", 40, 50, draw_small_digit, 4, PNG},
    {"img/option/number/5.dat", 40, 50, draw_small_digit, 5, PNG},
    {"img/option/number/6.dat", 40, 50, draw_small_digit, 6, PNG},
    {"img/option/number/7.dat", 40, 50, draw_small_digit, 7, PNG},
    {"img/option/number/8.dat", 40, 50, draw_small_digit, 8, PNG},
    {"img/option/number/9.dat", 40, 50, draw_small_digit, 9, PNG},
    {"img/option/large/1.dat", 60, 70, draw_large_digit, 1, PNG},
    {"img/option/large/2.dat", 60, 70, draw_large_digit, 2, PNG},
    {"img/option/large/3.dat", 60, 70, draw_large_digit, 3, PNG},
    {"img/option/large/4.dat", 60, 70, draw_large_digit, 4, PNG},
    {"img/option/large/5.dat", 60, 70, draw_large_digit, 5, PNG},
};

// The pictures that carry words; each gets an English variant at the same
// path under img/en/ (prefixes of their paths).
const char* const WORDED[] = {
    "img/title/zl00.dat", "img/title/t01.dat", "img/title/t03.dat", "img/title/t04.dat", "img/title/t05.dat",
    "img/title/t06.dat", "img/option/ob00.jpg", "img/option/ot0", "img/special/sb00.jpg", "img/special/edtext/",
    "img/special/large/", "img/eff/start.dat", "img/eff/maku.dat", "img/back/winner.dat", "img/back/lose.dat",
    "img/inter_face/chain_num/cm00.dat", "img/inter_face/ch_name/mn.dat", "img/stage1/al00.dat",
    "img/stage1/ss0", "img/stage2/ss0", "img/stage3/ss0", "img/stage4/ss0", "img/stage5/ss0",
    "img/stage1/bm00.dat", "img/stage2/bm01.dat", "img/stage3/bm02.dat", "img/stage4/bm03.dat", "img/stage5/bm04.dat",
};

bool worded(const char* path) {
    for (const char* prefix : WORDED) {
        if (std::strncmp(path, prefix, std::strlen(prefix)) == 0) return true;
    }
    return false;
}

// Appends the English variant of every picture with words.
void add_english_variants(std::vector<Picture>& list) {
    static std::vector<std::string> paths;  // the variants' paths live as long as the table
    std::vector<Picture> variants;
    for (const Picture& p : list) {
        if (!worded(p.path)) continue;
        paths.push_back(std::string(ENGLISH_FOLDER) + (p.path + std::strlen(PICTURE_FOLDER)));
        variants.push_back(p);
    }
    for (size_t i = 0; i < variants.size(); ++i) variants[i].path = paths[i].c_str();
    list.insert(list.end(), variants.begin(), variants.end());
}

}  // namespace

bool english_variant(const char* path) { return std::strncmp(path, ENGLISH_FOLDER, std::strlen(ENGLISH_FOLDER)) == 0; }

const Picture* pictures(size_t* count) {
    static const std::vector<Picture> all = [] {
        std::vector<Picture> list(std::begin(PICTURES), std::end(PICTURES));
        for (auto family : {heroine_pictures, hud_pictures, tile_pictures, rail_pictures, prop_pictures,
                            background_pictures, fairy_pictures, effect_pictures, lightning_pictures,
                            caption_pictures, intro_pictures, story_pictures, special_pictures, tarr_pictures,
                            boss_card_pictures, boss_bullet_pictures, rival_pictures, ruler_pictures}) {
            size_t n = 0;
            const Picture* rows = family(&n);
            list.insert(list.end(), rows, rows + n);
        }
        add_english_variants(list);
        return list;
    }();
    *count = all.size();
    return all.data();
}

}  // namespace artgen
