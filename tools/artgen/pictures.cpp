// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the generator writes: path under the data folder, size,
// drawing function and format. Add a row here to add a picture.
#include "pictures.h"

#include <iterator>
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

}  // namespace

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
        return list;
    }();
    *count = all.size();
    return all.data();
}

}  // namespace artgen
