// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a race shows over the play area: a track with both racers' progress
// to the finish line, and a marker at the play area's edge pointing at the
// racer while it is out of view. Drawing only: nothing here changes a record.
#include "boss/boss.h"
#include "boss/sheet.h"
#include "core/camera.h"
#include "platform/platform.h"
#include "player/heroine.h"

#include <algorithm>

namespace boss {

namespace {

constexpr int PLAY_WIDTH = 820, PLAY_HEIGHT = 680;  // the play area, left of and above the display

// The track: along the top of the play area for a rightward race, down its
// right side for an upward one; `start` and `end` are the two ends on the
// race's axis, `across` the track's middle on the other axis.
struct TrackRow {
    RaceAxis axis;
    int start, end, across;
};
constexpr TrackRow TRACKS[] = {
    {RACE_RIGHTWARD, 170, 650, 40},
    {RACE_UPWARD, 440, 80, 758},  // above the portrait
};
constexpr int RAIL_HALF = 4;      // the rail is 9 px thick
constexpr int TAB_HALF_ALONG = 7;  // a racer's tab: 15 px along the rail ...
constexpr int TAB_REACH = 18;      // ... reaching 18 px out from its middle
constexpr int FLAG_SIZE = 12;      // the finish flag
constexpr int OUTLINE = 2;
constexpr int ARROW_SIZE = 28;    // the edge marker's height, tip to base
constexpr int ARROW_INSET = 26;   // its tip this far inside the play area's edge

struct Shade {
    int r, g, b;
};
constexpr Shade HEROINE_RED{206, 52, 52};    // her scarf
constexpr Shade RAIL{236, 230, 214};
constexpr Shade FLAG{250, 250, 250};
constexpr int DARKEN = 2;  // outlines: the shade's own colour, this many times darker

uint32_t colour(Shade s) { return platform::color(s.r, s.g, s.b); }
uint32_t dark(Shade s) { return platform::color(s.r / DARKEN / 2, s.g / DARKEN / 2, s.b / DARKEN / 2); }

// A filled box with its outline OUTLINE px outside it.
void outlined_box(int x1, int y1, int x2, int y2, Shade s) {
    platform::draw_box(x1 - OUTLINE, y1 - OUTLINE, x2 + OUTLINE, y2 + OUTLINE, dark(s), true);
    platform::draw_box(x1, y1, x2, y2, colour(s), true);
}

// A box given along and across the track, whichever way the track runs.
void track_box(RaceAxis axis, int along1, int along2, int across1, int across2, Shade s) {
    if (axis == RACE_RIGHTWARD) {
        outlined_box(std::min(along1, along2), across1, std::max(along1, along2), across2, s);
    } else {
        outlined_box(across1, std::min(along1, along2), across2, std::max(along1, along2), s);
    }
}

// Share of the way from `from` to `finish` that `at` has come, 0..1.
double progress(double from, double finish, double at) {
    if (finish == from) return 0.0;
    return std::clamp((at - from) / (finish - from), 0.0, 1.0);
}

// A racer's tab on the track: the heroine's on one side of the rail, the
// racer's on the other, so the two never hide each other.
void draw_tab(const TrackRow& t, double share, int side, Shade s) {
    const int along = t.start + static_cast<int>((t.end - t.start) * share);
    const int near = side < 0 ? t.across - TAB_REACH : t.across;
    track_box(t.axis, along - TAB_HALF_ALONG, along + TAB_HALF_ALONG, near, near + TAB_REACH, s);
}

// A triangle pointing (dx, dy) (one of the four directions) with its tip at
// (x, y), drawn as rows of boxes widening from the tip.
void draw_arrow(int x, int y, int dx, int dy, int size, Shade s, bool outline) {
    const uint32_t c = outline ? dark(s) : colour(s);
    for (int i = 0; i < size; ++i) {
        const int half = i / 2;
        const int bx = x - dx * i, by = y - dy * i;
        if (dx != 0) platform::draw_box(bx, by - half, bx + 1, by + half + 1, c, true);
        else platform::draw_box(bx - half, by, bx + half + 1, by + 1, c, true);
    }
}

// The marker at the edge of the play area on the side where the racer is,
// when it is out of view.
void draw_edge_marker(Shade s) {
    const core::ScreenPoint at = core::world_to_screen(boss_record.x, boss_record.y);
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    int dx = 0, dy = 0;
    if (y < 0) dy = -1;
    else if (y > PLAY_HEIGHT) dy = 1;
    else if (x < 0) dx = -1;
    else if (x > PLAY_WIDTH) dx = 1;
    else return;  // in view
    const int tip_x = dx < 0 ? ARROW_INSET : dx > 0 ? PLAY_WIDTH - ARROW_INSET
                                                    : std::clamp(x, ARROW_INSET * 2, PLAY_WIDTH - ARROW_INSET * 2);
    const int tip_y = dy < 0 ? ARROW_INSET : dy > 0 ? PLAY_HEIGHT - ARROW_INSET
                                                    : std::clamp(y, ARROW_INSET * 2, PLAY_HEIGHT - ARROW_INSET * 2);
    draw_arrow(tip_x + dx * OUTLINE * 2, tip_y + dy * OUTLINE * 2, dx, dy, ARROW_SIZE + OUTLINE * 3, s, true);
    draw_arrow(tip_x, tip_y, dx, dy, ARROW_SIZE, s, false);
}

}  // namespace

// The track with both racers' tabs and the finish flag, and the edge
// marker; nothing in a fight that is not a race, or once the race is over.
void draw_race_progress(int stage) {
    const BossSheetRow* row = boss_of_stage(stage);
    if (row == nullptr || row->race.axis == RACE_NONE) return;
    if (boss_record.state <= 0 || boss_record.state == BOSS_DEFEATED) return;
    const RaceCourse& race = row->race;
    const TrackRow& t = TRACKS[race.axis == RACE_RIGHTWARD ? 0 : 1];
    const Shade racer{race.r, race.g, race.b};
    const bool rightward = race.axis == RACE_RIGHTWARD;
    const double heroine_at = rightward ? player::heroine.x : player::heroine.y;
    const double boss_at = rightward ? boss_record.x : boss_record.y;
    const double boss_from = rightward ? row->x : row->y;
    track_box(t.axis, t.start, t.end, t.across - RAIL_HALF, t.across + RAIL_HALF, RAIL);
    track_box(t.axis, t.end, t.end + (t.end > t.start ? FLAG_SIZE : -FLAG_SIZE), t.across - FLAG_SIZE,
              t.across + FLAG_SIZE, FLAG);
    draw_tab(t, progress(boss_from, race.finish, boss_at), 1, racer);
    draw_tab(t, progress(race.heroine_from, race.finish, heroine_at), -1, HEROINE_RED);
    draw_edge_marker(racer);
}

}  // namespace boss
