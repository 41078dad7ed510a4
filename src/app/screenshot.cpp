// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots named by date and time in the player's pictures folder.
#include "app/screenshot.h"

#include "core/words.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace app {

namespace {

constexpr int PATH_CHARS = 1024;
constexpr int SHOT_NAME_CHARS = 48;  // "/quellmark-YYYY-MM-DD_HH-MM-SS-N.png" and more
constexpr int NOTICE_UPDATES = 150;  // two and a half seconds
constexpr int MAX_SAME_SECOND = 9;   // quellmark-...-2.png .. -9.png
constexpr int NOTICE_X = 12;
constexpr int NOTICE_Y = 722;
constexpr int NOTICE_BOX_H = 26;
constexpr int NOTICE_BOX_ALPHA = 160;
constexpr int NOTICE_CHAR_W = 9;       // about the default font's mean advance for Latin letters
constexpr int NOTICE_WIDE_CHAR_W = 16;  // and for kana and kanji

constexpr core::Words SHOT_FAILED = {"スクリーンショットを保存できませんでした", "Screenshot failed"};
constexpr core::Words SHOT_SAVED = {"スクリーンショットを保存しました：", "Screenshot saved: "};

struct Notice {
    int updates_left;
    char text[PATH_CHARS + 64];  // the words before the path, in either language, and the path
};
Notice notice;

// "DIR/quellmark-2026-12-13_22-41-05.png", or with "-N" when that exists.
bool free_shot_name(const char* dir, char* out, int size) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    for (int n = 1; n <= MAX_SAME_SECOND; ++n) {
        const int written = n == 1 ? std::snprintf(out, size, "%s/quellmark-%s.png", dir, stamp)
                                   : std::snprintf(out, size, "%s/quellmark-%s-%d.png", dir, stamp, n);
        if (written < 0 || written >= size) return false;
        if (access(out, F_OK) != 0) return true;
    }
    return false;
}

}  // namespace

bool screenshot_folder(char* out, int size) {
    char pictures[PATH_CHARS];
    if (!platform::pictures_folder(pictures, sizeof pictures)) return false;
    const int written = std::snprintf(out, size, "%s/quellmark", pictures);
    return written > 0 && written < size;
}

void take_screenshot() {
    char dir[PATH_CHARS];
    char path[PATH_CHARS];
    notice.updates_left = NOTICE_UPDATES;
    if (!screenshot_folder(dir, sizeof dir - SHOT_NAME_CHARS) || platform::make_directories(dir) != 0 ||
        !free_shot_name(dir, path, sizeof path) || platform::save_screenshot(path) != 0) {
        std::snprintf(notice.text, sizeof notice.text, "%s", core::say(SHOT_FAILED));
        std::fprintf(stderr, "quellmark: screenshot failed\n");
        return;
    }
    std::snprintf(notice.text, sizeof notice.text, "%s%s", core::say(SHOT_SAVED), path);
    std::printf("screenshot %s\n", path);
    std::fflush(stdout);
}

// About the width of the notice's text: a Latin letter or a wide character
// per UTF-8 character.
int notice_width(const char* text) {
    int w = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto b = static_cast<unsigned char>(*c);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte
        w += b >= 0xE3 ? NOTICE_WIDE_CHAR_W : NOTICE_CHAR_W;
    }
    return w;
}

void draw_screenshot_notice() {
    if (notice.updates_left <= 0) return;
    const int w = notice_width(notice.text);
    platform::set_blend(platform::BLEND_ALPHA, NOTICE_BOX_ALPHA);
    platform::draw_box(0, NOTICE_Y - 4, NOTICE_X * 2 + w, NOTICE_Y - 4 + NOTICE_BOX_H,
                       platform::color(0, 0, 0), true);
    platform::set_blend(platform::BLEND_NONE, 0);
    platform::draw_text_default(NOTICE_X, NOTICE_Y, platform::color(255, 255, 255), "%s", notice.text);
}

void count_screenshot_notice() {
    if (notice.updates_left > 0) --notice.updates_left;
}

}  // namespace app
