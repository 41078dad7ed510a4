// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk as a posable figure: skeleton from a pose, then her clothes, head,
// scarf and anchor drawn back to front as outlined cel-shaded shapes.
#include "hesk.h"

#include "motifs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace hesk {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;

// Bone lengths, in pixels of an 80 x 80 cell (she stands about 74 tall).
constexpr double SPINE = 18.5;       // pelvis to the base of the neck
constexpr double SHOULDER_AT = 16.0; // pelvis to the shoulders along the spine
constexpr double NECK_TO_HEAD = 10.0; // base of the neck to the centre of the head
constexpr double UPPER_ARM = 10.0, FOREARM = 9.5;
constexpr double THIGH = 16.5, SHIN = 15.0;
constexpr double ANCHOR_LENGTH = 30.0;
// Outline width given to every figure part through figure_style; the belt, buckle and small anchor
// set their own thinner widths afterwards.
constexpr double OUTLINE = 2.0;

// Unit vector for an angle in degrees: 0 points straight down the screen, 90 points left (forward,
// since she faces -x), 180 points up, so angles grow clockwise on screen.
Point dir(double a) { return {-std::sin(a * DEG), std::cos(a * DEG)}; }
// Steps len pixels from p in the direction of angle a; a negative len steps backwards, which
// anchor_place and the cuffs use.
Point along(Point p, double a, double len) { return {p.x + dir(a).x * len, p.y + dir(a).y * len}; }
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Joint positions of one pose (index 0 near side, 1 far side).
struct Bones {
    // Every joint is an absolute point in the cell, but forearm and shin hold the lower limbs'
    // angles in degrees, so shifted leaves them untouched.
    Point pelvis, neck, shoulder[2], head;
    Point elbow[2], wrist[2], hip[2], knee[2], ankle[2];
    double forearm[2], shin[2];
};

// A point in the torso's frame (origin at the pelvis, -y up the spine, -x forward).
Point torso_point(const Pose& p, Point pelvis, double lx, double ly) {
    // Rotates the local offset by -lean with the usual rotation matrix, so the frame turns
    // together with the spine angle 180 - lean used in make_bones. For example, with lean 30 the
    // offset (0, -L) lands at (-0.5L, -0.866L): up the spine and tilted forward.
    const double a = -p.lean * DEG;
    return {pelvis.x + lx * std::cos(a) - ly * std::sin(a), pelvis.y + lx * std::sin(a) + ly * std::cos(a)};
}

// Builds the skeleton with the pelvis at (p.x, pelvis_y), working outwards along bones. Arm
// lengths scale with reach, while legs and spine keep fixed lengths.
Bones make_bones(const Pose& p, double pelvis_y) {
    Bones b;
    b.pelvis = {p.x, pelvis_y};
    // Lean 0 gives an angle of 180, straight up; a positive lean lowers the angle and tips the
    // spine forward.
    const double spine = 180.0 - p.lean;
    b.neck = along(b.pelvis, spine, SPINE);
    // The head turns only 40% of p.head away from the spine line, so a head value of 20 bends the
    // neck by 8 degrees.
    b.head = along(b.neck, spine - p.head * 0.4, NECK_TO_HEAD);
    b.shoulder[0] = along(b.pelvis, spine, SHOULDER_AT);
    // The far shoulder sits 1.6 px behind and 0.4 px below the near one in the torso frame, which
    // keeps the two sides from overlapping exactly.
    b.shoulder[1] = torso_point(p, b.pelvis, 1.6, -SHOULDER_AT + 0.4);
    const Arm arms[2] = {p.arm_near, p.arm_far};
    const Leg legs[2] = {p.leg_near, p.leg_far};
    // Near hip is slightly forward, far hip slightly back and 0.4 px higher, both placed in the
    // leaning torso frame.
    b.hip[0] = torso_point(p, b.pelvis, -0.8, 0);
    b.hip[1] = torso_point(p, b.pelvis, 1.2, -0.4);
    for (int s = 0; s < 2; ++s) {
        b.elbow[s] = along(b.shoulder[s], arms[s].upper, UPPER_ARM * p.reach);
        // Elbow bend adds to the upper-arm angle: upper 0 (hanging) with bend 90 gives a forearm
        // at 90, pointing forward.
        b.forearm[s] = arms[s].upper + arms[s].bend;
        b.wrist[s] = along(b.elbow[s], b.forearm[s], FOREARM * p.reach);
        b.knee[s] = along(b.hip[s], legs[s].upper, THIGH);
        // Knee bend is subtracted, so a bent knee swings the shin backwards: upper 0 with bend 30
        // gives a shin at -30, down and behind.
        b.shin[s] = legs[s].upper - legs[s].bend;
        b.ankle[s] = along(b.knee[s], b.shin[s], SHIN);
    }
    return b;
}

// The boot's foot outline around the ankle: u runs heel to toe along the
// foot's angle, v towards the sole.
constexpr Point FOOT[] = {{-2.2, -2.0}, {-2.7, 1.0}, {-2.4, 3.0}, {-1.5, 3.6}, {5.6, 3.6},
                          {6.8, 2.8},   {6.6, 1.2}, {3.4, 0.0},  {1.2, -1.8}};

// Maps each FOOT point from the foot frame into the cell, one output point per table entry, in
// table order.
std::vector<Point> foot_points(Point ankle, double foot) {
    // v is u turned 90 degrees anticlockwise; with foot 90 (toe forward) u is (-1, 0) and v is (0,
    // 1), so the sole faces down.
    const Point u = dir(foot), v = dir(foot - 90.0);
    std::vector<Point> pts;
    for (const Point& f : FOOT) pts.push_back({ankle.x + u.x * f.x + v.x * f.y, ankle.y + u.y * f.x + v.y * f.y});
    return pts;
}

// The pose with its whole-body spin folded into the torso and limb angles.
Pose unspun(const Pose& p) {
    Pose e = p;
    // Adding spin to lean and subtracting it from each limb and foot angle turns the whole
    // skeleton rigidly by spin about the pelvis.
    e.lean += p.spin;
    // Limb angles grow clockwise on screen, a forward lean turns the other way.
    e.arm_near.upper -= p.spin;
    e.arm_far.upper -= p.spin;
    e.leg_near.upper -= p.spin;
    e.leg_far.upper -= p.spin;
    e.leg_near.foot -= p.spin;
    e.leg_far.foot -= p.spin;
    return e;  // spin is kept only for the head's tilt
}

// Centre of the fist, 1.9 px past the wrist along the forearm; draw_arm puts its hand circle at
// this same point, so anchors and chains meet the drawn hand.
Point grip_of(const Bones& b, int s) { return along(b.wrist[s], b.forearm[s], 1.9); }

// Translates every joint point; the forearm and shin angles are directions and stay as they are.
Bones shifted(Bones b, double dx, double dy) {
    for (Point* q : {&b.pelvis, &b.neck, &b.head, &b.shoulder[0], &b.shoulder[1], &b.elbow[0], &b.elbow[1],
                     &b.wrist[0], &b.wrist[1], &b.hip[0], &b.hip[1], &b.knee[0], &b.knee[1], &b.ankle[0],
                     &b.ankle[1]}) {
        q->x += dx;
        q->y += dy;
    }
    return b;
}

// Bones of a pose already unspun: pinned by the pelvis (resting on the
// ground when it has one) or by a hand.
Bones pose_bones(const Pose& p) {
    // Built with the pelvis at y 0, then translated as a whole, so the pinning choice never
    // changes the shape of the pose.
    const Bones at_zero = make_bones(p, 0);
    if (p.pin != Pin::PELVIS) {
        // Hand pin: the shift moves that hand's grip exactly onto (p.x, p.y), and the pelvis
        // follows.
        const Point g = grip_of(at_zero, p.pin == Pin::NEAR_HAND ? 0 : 1);
        return shifted(at_zero, p.x - g.x, p.y - g.y);
    }
    // Pelvis pin without ground: the pelvis lands at (p.x, p.y).
    if (p.ground == NO_GROUND) return shifted(at_zero, 0, p.y);
    const Leg legs[2] = {p.leg_near, p.leg_far};
    // Screen y grows downwards, so the lowest point of either boot is the largest y among all foot
    // outline points of both feet.
    double lowest = -1e9;
    for (int s = 0; s < 2; ++s)
        for (const Point& q : foot_points(at_zero.ankle[s], legs[s].foot)) lowest = std::max(lowest, q.y);
    // p.y is ignored here. For example, if the lowest foot point is at y 37 with the pelvis at 0,
    // ground 76 and y_bob 0, everything shifts down by 39 and the soles touch y 76.
    return shifted(at_zero, 0, p.ground - lowest + p.y_bob);
}

// Where a carried anchor's ring is and which way its shank points.
bool anchor_place(const Pose& p, const Bones& b, Point* ring, double* angle) {
    // Same scale that draw_small_anchor applies to the anchor shape, so the -18 below is in shape
    // units: 5.4 px for a 30 px anchor.
    const double k = ANCHOR_LENGTH / 100.0;
    *angle = p.anchor_angle;
    switch (p.carry) {
        // The ring sits 5.4 px back from the grip, opposite the shank direction, so the hand
        // closes on the shank just below the ring.
        case Carry::NEAR_HAND: *ring = along(grip_of(b, 0), p.anchor_angle, -18.0 * k); return true;
        // A swung anchor hangs p.chain pixels from the grip of the chain hand, along the anchor
        // angle.
        case Carry::NEAR_CHAIN:
        case Carry::FAR_CHAIN:
            *ring = along(grip_of(b, p.carry == Carry::NEAR_CHAIN ? 0 : 1), p.anchor_angle, p.chain);
            return true;
        case Carry::NONE: break;
    }
    // angle is still written on this path; only ring is left unset.
    return false;
}

// 6.6 px along the foot angle, close to the toe end of the FOOT outline, whose u runs up to 6.8.
Point toe_of(const Pose& p, const Bones& b, int s) {
    return along(b.ankle[s], (s == 0 ? p.leg_near : p.leg_far).foot, 6.6);
}

// Angle (this file's convention) of the direction from a to b.
double angle_to(Point a, Point b) { return std::atan2(-(b.x - a.x), b.y - a.y) / DEG; }

}  // namespace

// A capsule from a to b, radius ra at a and rb at b.
PathFn capsule(Point a, Point b, double ra, double rb) {
    // The far half-circle around b, then the back half-circle around a; cairo_arc joins the two
    // arcs with straight lines, which form the capsule's sides even when the radii differ. The new
    // sub-path keeps it from linking to earlier parts of the same shape.
    return [=](cairo_t* cr) {
        const double ang = std::atan2(b.y - a.y, b.x - a.x);
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, rb, ang - PI / 2, ang + PI / 2);
        cairo_arc(cr, a.x, a.y, ra, ang + PI / 2, ang + 3 * PI / 2);
        cairo_close_path(cr);
    };
}

// Rounded polygon: the path runs from edge midpoint to edge midpoint, and each smooth vertex acts
// as the control point of the curve between them, so the outline passes near the vertex but not
// through it.
PathFn soft_polygon(std::vector<V> pts) {
    return [pts = std::move(pts)](cairo_t* cr) {
        const size_t n = pts.size();
        // Fewer than three vertices draw nothing.
        if (n < 3) return;
        auto mid = [&](size_t i, size_t j) { return Point{(pts[i].x + pts[j].x) / 2, (pts[i].y + pts[j].y) / 2}; };
        // Starting at the midpoint of the closing edge means every vertex, including the first,
        // gets a full corner.
        const Point start = mid(n - 1, 0);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, start.x, start.y);
        for (size_t i = 0; i < n; ++i) {
            const Point m0 = mid((i + n - 1) % n, i), m1 = mid(i, (i + 1) % n);
            const V& v = pts[i];
            if (v.sharp) {
                cairo_line_to(cr, v.x, v.y);
                cairo_line_to(cr, m1.x, m1.y);
            } else {
                // These are the quadratic Bezier with control v written as a cubic, whose control
                // points lie 2/3 of the way from each end toward v.
                cairo_curve_to(cr, m0.x + (v.x - m0.x) * 2 / 3, m0.y + (v.y - m0.y) * 2 / 3,
                               m1.x + (v.x - m1.x) * 2 / 3, m1.y + (v.y - m1.y) * 2 / 3, m1.x, m1.y);
            }
        }
        cairo_close_path(cr);
    };
}

namespace {

// Points given in a local frame (origin o, rotated by rot radians) moved to the cell.
std::vector<V> placed(Point o, double rot, std::initializer_list<V> local) {
    std::vector<V> out;
    // rot is in radians; callers pass -lean * DEG so the local coordinates line up with
    // torso_point's frame.
    const double c = std::cos(rot), s = std::sin(rot);
    for (const V& v : local) out.push_back({o.x + v.x * c - v.y * s, o.y + v.x * s + v.y * c, v.sharp});
    return out;
}

// cel builds the colours; only the outline width is replaced, so all figure parts share OUTLINE
// unless a caller overrides it.
CelStyle figure_style(Colour base, double shadow = 2.2, double highlight = 1.4) {
    CelStyle st = cel(base, shadow, highlight);
    st.outline_width = OUTLINE;
    return st;
}

// ---------------------------------------------------------------------------
// Parts, back to front.

// The circle a smear follows: centre, radius and the angle of its leading end.
bool smear_circle(const Pose& p, const Bones& b, Point* c, double* r, double* to) {
    // Returns false when the trail has no arc. Otherwise c is the pivot, r is the distance from
    // the pivot to the tip, and to is angle_to from pivot to tip, so the arc's leading end passes
    // through the tip.
    const Smear& s = p.smear;
    Point tip;
    switch (s.trail) {
        case Trail::NONE:
        // THRUST has no circle; draw_smear sends it to draw_thrust instead.
        case Trail::THRUST: return false;
        case Trail::NEAR_FOOT:
            *c = b.hip[0];
            // A kick swings about the near hip, with the toe as the leading end.
            tip = toe_of(p, b, 0);
            break;
        case Trail::ANCHOR: {
            Point ring;
            double angle;
            if (anchor_place(p, b, &ring, &angle)) {
                // A swung anchor pivots on the chain hand's grip, and a hand-held one on the
                // shoulder of that side (the near side for NEAR_HAND).
                const bool chain = p.carry == Carry::NEAR_CHAIN || p.carry == Carry::FAR_CHAIN;
                const int side = p.carry == Carry::FAR_CHAIN ? 1 : 0;
                *c = chain ? grip_of(b, side) : b.shoulder[side];
                // 24 px down the shank from the ring, 80% of the anchor's length.
                tip = along(ring, angle, ANCHOR_LENGTH * 0.8);
            } else {
                *c = b.shoulder[0];
                // With no anchor carried, the arc traces the near fist about the near shoulder.
                tip = grip_of(b, 0);
            }
            break;
        }
    }
    *r = std::hypot(tip.x - c->x, tip.y - c->y);
    *to = angle_to(*c, tip);
    return true;
}

// Speed streaks behind an anchor driven straight ahead.
void draw_thrust(Canvas& cv, const Pose& p, const Bones& b) {
    // Four tapering streaks trail back from the anchor crown; s.width spreads them across the
    // shank and s.sweep is their length in pixels here, not an angle.
    const Smear& s = p.smear;
    Point ring;
    double angle;
    if (!anchor_place(p, b, &ring, &angle)) return;
    // Crown point 21 px down the shank from the ring.
    const Point crown = along(ring, angle, ANCHOR_LENGTH * 0.7);
    const Point d = dir(angle), n{-d.y, d.x};
    cairo_save(cv.cr);
    // Offsets across the shank at width 14; the width / 14 factor scales them, so width 7 halves
    // the spread to -8.5 to 8.5.
    constexpr double OFFSETS[4] = {-17, -10, 10, 17};
    constexpr double LENGTHS[4] = {0.6, 1.0, 0.9, 0.55};
    for (int k = 0; k < 4; ++k) {
        const double off = OFFSETS[k] * s.width / 14.0;
        // The inner streaks are longest: with sweep 20 the lengths come to 12, 20, 18 and 11 px.
        const double len = s.sweep * LENGTHS[k];
        const double half = 1.2;
        const Point a{crown.x + n.x * off, crown.y + n.y * off};
        // Each streak is a thin triangle whose 2.4 px base sits at the crown side and whose point
        // runs back against the shank direction.
        const Point e{a.x - d.x * len, a.y - d.y * len};
        // Opaque near the crown, fading to nothing at the streak's point.
        Pattern fade = linear_gradient(a.x, a.y, e.x, e.y,
                                       {{0.0, with_alpha(SMEAR, 0.95)}, {1.0, with_alpha(SMEAR, 0.0)}});
        cairo_move_to(cv.cr, a.x + n.x * half, a.y + n.y * half);
        cairo_line_to(cv.cr, e.x, e.y);
        cairo_line_to(cv.cr, a.x - n.x * half, a.y - n.y * half);
        cairo_close_path(cv.cr);
        cairo_set_source(cv.cr, fade.get());
        cairo_fill(cv.cr);
    }
    cairo_restore(cv.cr);
}

// Draws either the thrust streaks or a crescent swept along an arc from smear_circle.
void draw_smear(Canvas& cv, const Pose& p, const Bones& b) {
    const Smear& s = p.smear;
    // THRUST with no width draws nothing, because the width test below also returns.
    if (s.trail == Trail::THRUST && s.width > 0) {
        draw_thrust(cv, p, b);
        return;
    }
    Point c;
    double radius = 0, to = 0;
    if (s.width <= 0 || !smear_circle(p, b, &c, &radius, &to)) return;
    // s.sweep is in degrees; the arc runs from the trailing end at to - sweep up to the leading
    // end at to.
    const double from = to - s.sweep;
    // Shadows the file's along, scaling only the vertical offset by squash so the arc can flatten
    // into an ellipse about c.
    auto along = [&](Point o, double a, double len) {
        return Point{o.x + dir(a).x * len, o.y + dir(a).y * len * s.squash};
    };
    // 28 Coons patches approximate the curved band.
    constexpr int N = 28;
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    for (int i = 0; i < N; ++i) {
        const double t0 = static_cast<double>(i) / N, t1 = static_cast<double>(i + 1) / N;
        const double a0 = from + (to - from) * t0, a1 = from + (to - from) * t1;
        // Width grows as t^0.7 from 0 at the tail to s.width at the leading end.
        const double w0 = s.width * std::pow(t0, 0.7), w1 = s.width * std::pow(t1, 0.7);
        // The band reaches a quarter of its width outside the circle and three quarters inside: at
        // width 8 it spans radius + 2 to radius - 6.
        const Point o0 = along(c, a0, radius + w0 * 0.25), o1 = along(c, a1, radius + w1 * 0.25);
        const Point i1 = along(c, a1, radius - w1 * 0.75), i0 = along(c, a0, radius - w0 * 0.75);
        // Alpha rises as 0.9 t^1.3, so the tail fades out completely.
        const double al0 = 0.9 * std::pow(t0, 1.3), al1 = 0.9 * std::pow(t1, 1.3);
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, o0.x, o0.y);
        cairo_mesh_pattern_line_to(mesh, o1.x, o1.y);
        cairo_mesh_pattern_line_to(mesh, i1.x, i1.y);
        cairo_mesh_pattern_line_to(mesh, i0.x, i0.y);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 0, SMEAR.r, SMEAR.g, SMEAR.b, al0);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 1, SMEAR.r, SMEAR.g, SMEAR.b, al1);
        // Corners 2 and 3 are the inner edge, following the move/line order above, and take a pale
        // blue at 40% of the outer alpha.
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 2, 0.62, 0.84, 1.0, al1 * 0.4);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 3, 0.62, 0.84, 1.0, al0 * 0.4);
        cairo_mesh_pattern_end_patch(mesh);
    }
    cairo_save(cv.cr);
    cairo_set_source(cv.cr, mesh);
    // Painting with the mesh as source leaves the area outside the patches untouched, since the
    // mesh is transparent there.
    cairo_paint(cv.cr);
    // A crisp bright rim along the leading half of the outer edge.
    cairo_set_line_cap(cv.cr, CAIRO_LINE_CAP_ROUND);
    for (int i = N / 2; i < N; ++i) {
        const double t0 = static_cast<double>(i) / N, t1 = static_cast<double>(i + 1) / N;
        const Point p0 = along(c, from + (to - from) * t0, radius + s.width * std::pow(t0, 0.7) * 0.25);
        const Point p1 = along(c, from + (to - from) * t1, radius + s.width * std::pow(t1, 0.7) * 0.25);
        // Alpha climbs from about 0.06 on the first rim segment (t1 = 15/28) to 0.9 on the last.
        cairo_set_source_rgba(cv.cr, 1, 1, 1, 0.9 * (t1 - 0.5) * 2);
        cairo_set_line_width(cv.cr, 1.4);
        cairo_move_to(cv.cr, p0.x, p0.y);
        cairo_line_to(cv.cr, p1.x, p1.y);
        cairo_stroke(cv.cr);
    }
    cairo_restore(cv.cr);
    // Freed only after cairo_restore, which drops the context's reference to the source set after
    // the save.
    cairo_pattern_destroy(mesh);
}

// The long coat tails behind her legs, blown back by `coat`.
void draw_coat_tail(Canvas& cv, const Pose& p, const Bones& b) {
    // coat 0 leaves the tails hanging; coat 1 moves the tip from (9, 14.5) to (19, 3.5) in the
    // torso frame, back and up.
    const double f = p.coat;
    // wave counts in cycles, so 0.5 of a wave is a half period; the tips sway by up to 1.2 px in
    // opposite directions.
    const double w = std::sin(p.wave * 2 * PI) * 1.2;
    const double rot = -p.lean * DEG;
    Shape tail;
    tail.add(soft_polygon(placed(b.pelvis, rot,
                                 {{3.0, -8.0},
                                  {6.4, -3.0},
                                  {9.0 + 10.0 * f, 14.5 - 11.0 * f + w, true},
                                  {5.6 + 7.0 * f, 16.0 - 7.0 * f + w},
                                  {3.0 + 5.0 * f, 19.0 - 7.0 * f - w, true},
                                  {-1.0 + 2.0 * f, 17.0 - 3.0 * f},
                                  {-4.5, 15.0, true},
                                  {-3.5, 0.0}})));
    // Weaker shading than the default figure style.
    CelStyle st = figure_style(COAT_FAR, 2.0, 1.0);
    st.shadow = COAT_LINING;  // the red lining shows where the tails lift
    draw_cel(cv, tail, st);
}

// s 0 is the near arm, s 1 the far arm; the far one uses darker sleeve, cuff and hand colours.
void draw_arm(Canvas& cv, const Bones& b, int s) {
    const Colour sleeve = s == 0 ? COAT : COAT_FAR;
    Shape arm;
    arm.add(capsule(b.shoulder[s], b.elbow[s], 2.7, 2.4));
    arm.add(capsule(b.elbow[s], b.wrist[s], 2.4, 2.1));
    draw_cel(cv, arm, figure_style(sleeve));
    Shape cuff;
    // The cuff covers the last 1.8 px of the forearm, ending at the wrist.
    cuff.add(capsule(along(b.wrist[s], b.forearm[s], -1.8), b.wrist[s], 2.4, 2.4));
    draw_cel(cv, cuff, figure_style(s == 0 ? hex(0x4a5c96) : hex(0x3a4a7a), 1.2, 0.8));
    Shape hand;
    // Hand circle at the grip_of point.
    hand.add(circle(along(b.wrist[s], b.forearm[s], 1.9).x, along(b.wrist[s], b.forearm[s], 1.9).y, 2.0));
    draw_cel(cv, hand, figure_style(s == 0 ? SKIN : darker(SKIN, 0.15), 1.2, 0.8));
}

void draw_leg(Canvas& cv, const Pose& p, const Bones& b, int s) {
    const Leg& leg = s == 0 ? p.leg_near : p.leg_far;
    Shape trousers;
    trousers.add(capsule(b.hip[s], b.knee[s], 3.3, 2.7));
    trousers.add(capsule(b.knee[s], b.ankle[s], 2.7, 2.2));
    draw_cel(cv, trousers, figure_style(s == 0 ? TROUSERS : TROUSERS_FAR, 2.0, 1.2));
    // Boot shaft begins 36% of the way from knee to ankle.
    const Point boot_top = lerp(b.knee[s], b.ankle[s], 0.36);
    Shape boot;
    boot.add(capsule(boot_top, b.ankle[s], 2.8, 2.5));
    std::vector<V> foot;
    for (const Point& q : foot_points(b.ankle[s], leg.foot)) foot.push_back({q.x, q.y});
    // Vertex 4 of FOOT is where the flat sole meets the toe, kept as a crisp corner.
    foot[4].sharp = true;
    boot.add(soft_polygon(foot));
    const Colour leather = s == 0 ? BOOT : BOOT_FAR;
    draw_cel(cv, boot, figure_style(leather, 2.0, 1.2));
    Shape cuff;
    // A lighter band straddling the boot top, from 0.4 px above to 1.4 px below along the shin.
    cuff.add(capsule(along(boot_top, b.shin[s], -0.4), along(boot_top, b.shin[s], 1.4), 3.3, 3.2));
    draw_cel(cv, cuff, figure_style(lighter(leather, 0.22), 1.2, 0.8));
}

void draw_torso(Canvas& cv, const Pose& p, const Bones& b) {
    const double rot = -p.lean * DEG;
    Shape body;
    // Coat body in the torso frame: from just above the neck base (-19.6) down to the hem 9.4 px
    // below the pelvis, with sharp hem corners.
    body.add(soft_polygon(placed(b.pelvis, rot,
                                 {{-3.0, -19.5},
                                  {-5.4, -16.0},
                                  {-5.4, -12.0},
                                  {-4.3, -7.0},
                                  {-5.0, -3.0},
                                  {-6.0, 2.0},
                                  {-6.8, 8.6, true},
                                  {-0.5, 9.4},
                                  {6.6, 8.2, true},
                                  {5.4, 1.0},
                                  {4.0, -6.0},
                                  {4.8, -11.5},
                                  {5.0, -16.5},
                                  {2.3, -19.6}})));
    draw_cel(cv, body, figure_style(COAT));
    // Front edge of the open coat and the shirt beneath it.
    Shape shirt;
    // The shirt shows at the front (-x) edge near the collar.
    shirt.add(soft_polygon(placed(b.pelvis, rot, {{-5.0, -17.5}, {-5.1, -12.5}, {-3.2, -8.2, true}, {-2.4, -17.8}})));
    draw_cel(cv, shirt, figure_style(hex(0xe8e4dc), 1.0, 0.6));
    Shape belt;
    belt.add(soft_polygon(placed(b.pelvis, rot, {{-4.8, -6.0}, {4.4, -5.5}, {4.6, -3.0}, {-5.2, -3.2}})));
    CelStyle belt_style = figure_style(BELT, 1.0, 0.6);
    belt_style.outline_width = 1.2;
    draw_cel(cv, belt, belt_style);
    Shape buckle;
    // Buckle at the front end of the belt, over the same rows.
    buckle.add(soft_polygon(placed(b.pelvis, rot, {{-6.0, -6.4}, {-3.6, -6.4}, {-3.6, -2.6}, {-6.0, -2.6}})));
    CelStyle buckle_style = figure_style(BRASS, 0.8, 0.6);
    buckle_style.outline_width = 1.0;
    draw_cel(cv, buckle, buckle_style);
    // Two coat buttons on the front, each a soft glow with a solid brass dot on top.
    for (double ly : {-14.0, -10.5}) {
        const Point q = torso_point(p, b.pelvis, -2.0, ly);
        glow(cv.cr, q.x, q.y, 1.6, hex(0xffe6a0, 0.9));
        cairo_arc(cv.cr, q.x, q.y, 0.8, 0, 2 * PI);
        set_colour(cv.cr, BRASS);
        cairo_fill(cv.cr);
    }
}

// Two scarf tails streaming back from the knot behind her neck.
void draw_scarf_tails(Canvas& cv, const Pose& p, const Bones& b) {
    // Knot 3.6 px behind the neck base and 0.6 px below it.
    const Point knot = torso_point(p, b.pelvis, 3.6, -SPINE + 0.6);
    struct Tail {
        double length, width, angle_offset, phase;
    };
    // length, width, angle offset in degrees, and wave phase in cycles; the second tail is
    // shorter, narrower, angled 16 degrees further down and lags by 0.35 of a cycle.
    const Tail tails[2] = {{21.0, 3.3, 0.0, 0.0}, {15.0, 2.8, 16.0, 0.35}};
    // scarf 0 aims the tails down and back at -25; scarf 1 aims them at -95, almost straight back
    // and slightly up.
    const double base = -25.0 - 70.0 * p.scarf;
    for (const Tail& t : tails) {
        const double ang = base + t.angle_offset;
        const Point d = dir(ang), n{-d.y, d.x};
        std::vector<V> left, right;
        constexpr int N = 10;
        for (int i = 0; i <= N; ++i) {
            const double u = static_cast<double>(i) / N;
            // A wave travelling out along the tail, pinned at the knot by the u factor, with an
            // amplitude that grows from 0.6 to 3 px as scarf rises.
            const double sway = std::sin((u * 1.3 - p.wave - t.phase) * 2 * PI) * (0.6 + 2.4 * p.scarf) * u;
            // A limp scarf sags: with scarf 0 the tip drops 2 px, and with scarf 1 it does not
            // drop.
            const double droop = (1.0 - p.scarf) * u * u * 2.0;
            const Point c{knot.x + d.x * t.length * u + n.x * sway, knot.y + d.y * t.length * u + n.y * sway + droop};
            // Tapers to 70% width at the tip.
            const double w = t.width * (1.0 - 0.3 * u);
            left.push_back({c.x + n.x * w / 2, c.y + n.y * w / 2});
            right.push_back({c.x - n.x * w / 2, c.y - n.y * w / 2});
        }
        std::vector<V> outline = left;
        outline.back().sharp = true;
        const Point end{(left.back().x + right.back().x) / 2, (left.back().y + right.back().y) / 2};
        outline.push_back({end.x - d.x * 1.6, end.y - d.y * 1.6, true});  // the notch of the cut end
        for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
        // The outline has 11 + 1 + 11 = 23 points, so index 12 is the first reversed right point,
        // the right tip corner.
        outline[outline.size() - 1 - N].sharp = true;
        Shape tail;
        tail.add(soft_polygon(outline));
        // The first tail, with offset 0, keeps the full scarf colour; the second is darker.
        draw_cel(cv, tail, figure_style(t.angle_offset == 0 ? SCARF : darker(SCARF, 0.2), 1.6, 1.0));
    }
}

void draw_scarf_wrap(Canvas& cv, const Pose& p, const Bones& b) {
    // A band around the neck in the torso frame, from y -20.6 to -16.
    Shape wrap;
    wrap.add(soft_polygon(placed(b.pelvis, -p.lean * DEG,
                                 {{-4.4, -19.8}, {-5.0, -17.4}, {-1.0, -16.0}, {4.4, -16.8}, {4.8, -19.6}, {0.0, -20.6}})));
    draw_cel(cv, wrap, figure_style(SCARF, 1.8, 1.0));
}

}  // namespace

// Strokes an open polyline through pts with round caps and joins, leaving the colour and line
// settings changed on cr.
void stroke_line(cairo_t* cr, Colour c, double w, std::initializer_list<Point> pts) {
    set_colour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool first = true;
    for (const Point& q : pts) {
        if (first)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
        first = false;
    }
    cairo_stroke(cr);
}

namespace {

// Eyes, mouth and cheeks in the head's frame (upright, facing left).
void draw_features(cairo_t* cr, Face face) {
    // Draws in the head's local frame around the origin and restores cr afterwards.
    const Colour lash = hex(0x2a2238);
    const Colour mouth = hex(0x9a3a44);
    cairo_save(cr);
    // Cheeks.
    glow_ellipse(cr, -4.8, 4.2, 2.2, 1.1, hex(0xf08a8a, 0.35));
    // Hurt: eyes squeezed into chevrons and a wavy mouth, with no irises.
    if (face == Face::HURT) {
        stroke_line(cr, lash, 0.9, {{-1.2, -0.4}, {-3.2, 1.0}, {-1.4, 2.2}});
        stroke_line(cr, lash, 0.8, {{-8.2, -0.2}, {-6.6, 1.0}, {-8.0, 2.0}});
        stroke_line(cr, mouth, 0.8, {{-6.6, 5.6}, {-5.8, 5.0}, {-5.0, 5.6}, {-4.2, 5.0}});
    } else {
        // Open eyes: a tall iris, a glint, a lash line (slanted when focused).
        const double slant = face == Face::CALM ? 0.0 : 0.7;
        // The near eye (-2.8) is wider than the far eye (-7.2), foreshortening the face turned
        // left.
        for (int e = 0; e < 2; ++e) {
            const double cx = e == 0 ? -2.8 : -7.2;
            const double rx = e == 0 ? 1.5 : 1.0;
            cairo_save(cr);
            cairo_translate(cr, cx, 1.5);
            // The scale is restored before filling, so only the path is elliptical and the fill is
            // unaffected.
            cairo_scale(cr, rx, e == 0 ? 2.2 : 2.0);
            cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
            cairo_restore(cr);
            set_colour(cr, EYE);
            cairo_fill(cr);
            // Glint up and forward of each iris centre.
            cairo_arc(cr, cx - 0.3 * rx, 0.6, 0.6, 0, 2 * PI);
            set_colour(cr, hex(0xffffff));
            cairo_fill(cr);
            const double half = rx + 0.4;
            // With slant 0.7 the lash drops 0.7 at the front and rises about 0.2 at the back,
            // giving a frown.
            stroke_line(cr, lash, 0.95, {{cx - half, -0.6 + slant}, {cx + half, -0.9 - slant * 0.3}});
        }
        // Shouting opens the mouth as a filled shape; other open-eyed faces get a short line.
        if (face == Face::SHOUT) {
            cairo_new_path(cr);
            cairo_move_to(cr, -6.6, 4.6);
            cairo_line_to(cr, -4.4, 4.8);
            cairo_curve_to(cr, -4.6, 6.6, -6.0, 6.8, -6.6, 4.6);
            set_colour(cr, mouth);
            cairo_fill(cr);
        } else {
            stroke_line(cr, mouth, 0.8, {{-6.2, 5.2}, {-4.9, 5.4}});
        }
    }
    cairo_restore(cr);
}

void draw_head(Canvas& cv, const Pose& p, const Bones& b) {
    // p is already unspun, so lean - spin is the original lean: the head takes 60% of that plus
    // the full spin and head. For example, lean 10, spin 20, head 0 gives -(10 × 0.6 + 20) = -26
    // degrees.
    const double rot = -((p.lean - p.spin) * 0.6 + p.spin + p.head) * DEG;
    const double h = p.scarf * 2.2;  // the nape locks blow back with the scarf
    Shape back_hair;
    back_hair.add(soft_polygon(placed(b.head, rot,
                                      {{-6.0, -8.2},
                                       {-1.0, -10.6},
                                       {3.0, -11.8, true},
                                       {5.0, -9.6},
                                       {8.4, -7.4, true},
                                       {8.2, -4.0},
                                       {9.0, 0.2},
                                       {9.4 + h, 4.0, true},
                                       {6.8, 3.4},
                                       {7.2 + h, 7.6, true},
                                       {4.4, 5.4},
                                       {3.0, 7.8, true},
                                       {1.6, 4.4},
                                       {-1.0, 0.0}})));
    CelStyle hair = figure_style(HAIR, 2.0, 1.2);
    hair.shadow = HAIR_SHADOW;
    hair.outline = hex(0x4a5670);
    draw_cel(cv, back_hair, hair);

    Shape face;
    face.add(soft_polygon(placed(b.head, rot,
                                 {{-7.2, -5.2},
                                  {-8.3, -1.2},
                                  {-8.4, 1.5},
                                  {-7.8, 4.2},
                                  {-5.6, 7.2},
                                  {-1.8, 7.0},
                                  {2.4, 4.2},
                                  {4.0, -0.5},
                                  {1.0, -7.0},
                                  {-4.0, -7.6}})));
    CelStyle skin = figure_style(SKIN, 1.6, 1.0);
    skin.shadow = hex(0xe8b49a);
    draw_cel(cv, face, skin);

    // Same translate and rotate as placed uses, so the features stay fixed to the face shape.
    cairo_save(cv.cr);
    cairo_translate(cv.cr, b.head.x, b.head.y);
    cairo_rotate(cv.cr, rot);
    draw_features(cv.cr, p.face);
    cairo_restore(cv.cr);

    // Bangs are drawn last to overlap the brow, in the same hair style as the back hair.
    Shape bangs;
    bangs.add(soft_polygon(placed(b.head, rot,
                                  {{-9.4, -2.6, true},
                                   {-9.2, -6.8},
                                   {-5.2, -10.8},
                                   {1.0, -11.2},
                                   {6.4, -8.8},
                                   {6.6, -4.2},
                                   {3.4, -3.0},
                                   {3.0, 3.4, true},
                                   {1.0, -1.6},
                                   {-0.4, -1.2, true},
                                   {-1.8, -3.6},
                                   {-5.0, -1.0, true},
                                   {-6.2, -3.4},
                                   {-8.2, -1.6, true},
                                   {-8.4, -3.8}})));
    draw_cel(cv, bangs, hair);
}

// The anchor drawn for the carries that hold it, with its chain when swung.
void draw_carried_anchor(Canvas& cv, const Pose& p, const Bones& b) {
    Point ring;
    double angle;
    if (!anchor_place(p, b, &ring, &angle)) return;
    // Chains of 4 px or less are not drawn.
    if (p.carry == Carry::NEAR_CHAIN || p.carry == Carry::FAR_CHAIN) {
        if (p.chain > 4) draw_small_chain(cv, grip_of(b, p.carry == Carry::NEAR_CHAIN ? 0 : 1), ring, 5.0);
    }
    // Drawn after the chain so the anchor covers the chain's end at the ring.
    draw_small_anchor(cv, ring, angle, ANCHOR_LENGTH);
}

// A burst of light where the anchor strikes.
void draw_flash(Canvas& cv, const Pose& p, const Bones& b) {
    Point ring;
    double angle;
    // p.flash is the glow radius; zero or negative, or no carried anchor, means no flash.
    if (p.flash <= 0 || !anchor_place(p, b, &ring, &angle)) return;
    const Point at = along(ring, angle, ANCHOR_LENGTH * 0.85);
    // Additive blending brightens whatever lies beneath.
    glow(cv.cr, at.x, at.y, p.flash, hex(0xfff2c0, 0.85), CAIRO_OPERATOR_ADD);
    sparkle(cv.cr, at.x, at.y, p.flash * 0.7, hex(0xffffff, 0.95));
}

}  // namespace

// Scales anchor_shape to length/100 and rotates it so its +y axis points along dir(angle).
void draw_small_anchor(Canvas& cv, Point ring, double angle, double length) {
    const double k = length / 100.0;
    cairo_save(cv.cr);
    cairo_translate(cv.cr, ring.x, ring.y);
    cairo_rotate(cv.cr, angle * DEG);
    cairo_scale(cv.cr, k, k);
    // Applied after the scale, so the shape point (0, 8) lands on ring.
    cairo_translate(cv.cr, 0, -8);
    CelStyle st = cel(IRON, 2.0, 1.2);
    st.outline = hex(0x2a3040);
    st.outline_width = 1.8;
    draw_cel(cv, anchor_shape(), st);
    cairo_restore(cv.cr);
}

// Face-on and edge-on links alternate along the line, edge-on ones first.
void draw_small_chain(Canvas& cv, Point a, Point b, double link) {
    // Lines shorter than 1 px draw nothing.
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1) return;
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    const double pitch = link * 0.78;
    // Link count rounds len / pitch and is at least 1. For example, len 20 with link 5 gives pitch
    // 3.9 and 5 links centred at t = 0.1, 0.3 … 0.9.
    const int count = std::max(1, static_cast<int>(std::lround(len / pitch)));
    CelStyle st = cel(IRON, 1.0, 0.8);
    st.outline = hex(0x2a3040);
    st.outline_width = 1.1;
    // Pass 1 takes the odd indices as thin edge-on bars; pass 0 then puts face-on rings at the
    // even indices on top of them.
    for (int pass = 1; pass >= 0; --pass) {
        for (int i = pass; i < count; i += 2) {
            const double t = (i + 0.5) / count;
            cairo_save(cv.cr);
            cairo_translate(cv.cr, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            cairo_rotate(cv.cr, ang);
            Shape s;
            if (pass == 0)
                s.add(ring(0, 0, link * 0.5, link * 0.22));
            else
                s.add(rounded_rect(-link * 0.5, -0.7, link, 1.4, 0.7));
            // Face-on rings are flattened to 70% height.
            cairo_scale(cv.cr, 1.0, pass == 0 ? 0.7 : 1.0);
            draw_cel(cv, s, st);
            cairo_restore(cv.cr);
        }
    }
}

// Back to front: motion arc, coat tails, far arm (and a far-hand anchor),
// far leg, scarf tails, near leg, coat body, a shouldered anchor, head,
// scarf wrap, a near-hand anchor or chain, near arm.
void draw_pose(Canvas& cv, const Pose& pose) {
    // Every part below reads the unspun pose, so spin reaches them only through the folded angles
    // and the head's tilt.
    const Pose p = unspun(pose);
    const Bones b = pose_bones(p);
    // smear.front decides whether the arc goes behind the whole figure or in front of it (drawn
    // near the end).
    if (!p.smear.front) draw_smear(cv, p, b);
    draw_coat_tail(cv, p, b);
    draw_arm(cv, b, 1);
    // A far chain or anchor_behind draws the anchor here, behind the far leg and body; the
    // near-hand draw further down skips it in that case.
    const bool far_anchor = p.carry == Carry::FAR_CHAIN || p.anchor_behind;
    if (far_anchor) draw_carried_anchor(cv, p, b);
    draw_leg(cv, p, b, 1);
    draw_scarf_tails(cv, p, b);
    draw_leg(cv, p, b, 0);
    draw_torso(cv, p, b);
    const Point hand = grip_of(b, 0);
    // The chain runs vertically from 8 px below to 10 px above the higher fist (the smaller y),
    // then the far arm is drawn again to cover it.
    if (p.grip_chain) {
        // The chain runs up through her fists; the far fist closes over it too.
        const Point far_hand = grip_of(b, 1);
        const Point top = hand.y < far_hand.y ? hand : far_hand;
        draw_small_chain(cv, {top.x, top.y + 8}, {top.x, top.y - 10}, 5.0);
        draw_arm(cv, b, 1);
    }
    // arms_back draws the near arm here, behind the head, instead of last.
    if (p.arms_back) draw_arm(cv, b, 0);
    draw_head(cv, p, b);
    draw_scarf_wrap(cv, p, b);
    if ((p.carry == Carry::NEAR_HAND || p.carry == Carry::NEAR_CHAIN) && !far_anchor) draw_carried_anchor(cv, p, b);
    // hold_chain is an angle, and NO_CHAIN means no held chain; the chain runs hold_length px from
    // the near grip.
    if (p.hold_chain != NO_CHAIN) draw_small_chain(cv, hand, along(hand, p.hold_chain, p.hold_length), 5.0);
    if (!p.arms_back) draw_arm(cv, b, 0);
    if (p.smear.front) draw_smear(cv, p, b);
    // The flash comes last so it lights everything drawn before it.
    draw_flash(cv, p, b);
}

}  // namespace hesk

}  // namespace artgen
