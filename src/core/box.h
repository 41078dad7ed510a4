// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one box type: hit boxes, damage boxes, pickup boxes and cell boxes,
// with the small steps every holder of a box shares.
#pragma once

#include <type_traits>

namespace core {

// A box: left, top, right, bottom. All zero is the cleared box.
struct Box {
    double x1, y1, x2, y2;
    bool operator==(const Box&) const = default;
};
static_assert(std::is_trivially_copyable_v<Box>);

// Strict overlap on all four sides.
inline bool boxes_overlap(const Box& a, const Box& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The box of the given size centred on (cx, cy).
inline Box box_around(double cx, double cy, double width, double height) {
    return Box{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
}

// The box moved by (dx, dy): a shape given relative to a corner, placed.
inline Box moved_box(const Box& box, double dx, double dy) {
    return Box{box.x1 + dx, box.y1 + dy, box.x2 + dx, box.y2 + dy};
}

// Moves both corners of a box by (dx, dy) in place.
inline void move_box(Box& box, double dx, double dy) {
    box.x1 += dx;
    box.y1 += dy;
    box.x2 += dx;
    box.y2 += dy;
}

}  // namespace core
