// The one box type: hit boxes, damage boxes, pickup boxes and cell boxes.
#pragma once

#include <type_traits>

namespace core {

// A box: left, top, right, bottom.
struct Box {
    double x1, y1, x2, y2;
};
static_assert(std::is_trivially_copyable_v<Box>);

// Strict overlap on all four sides.
inline bool boxes_overlap(const Box& a, const Box& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

}  // namespace core
