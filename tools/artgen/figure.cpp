// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss figure kit: skeleton, limbs, hands, boots and eyes.
#include "figure.h"

#include "hesk.h"

#include <cmath>

namespace artgen {

namespace figure {

namespace {

constexpr double PI = 3.14159265358979323846;
// Pose and bone angles are in degrees and are turned into radians only when a direction is
// computed.
constexpr double DEG = PI / 180.0;

// Bone lengths in drawing units; because SHOULDER_AT is shorter than SPINE, the shoulders sit 2
// below the base of the neck.
constexpr double SPINE = 17.0;        // pelvis to the base of the neck
constexpr double SHOULDER_AT = 15.0;  // pelvis to the shoulders
constexpr double NECK_TO_HEAD = 10.0;
constexpr double UPPER_ARM = 10.0, FOREARM = 9.0;
constexpr double THIGH = 15.0, SHIN = 14.0;
constexpr double OUTLINE = 1.6;

}  // namespace

// An angle of 0 points straight down (+y) and 90 points towards -x; for example, dir(180) = (0,
// -1), straight up.
Point dir(double angle) { return {-std::sin(angle * DEG), std::cos(angle * DEG)}; }
Point along(Point p, double angle, double len) { return {p.x + dir(angle).x * len, p.y + dir(angle).y * len}; }
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Maps a point from the torso's own frame (x across, negative y up from the pelvis) onto the
// canvas, rotating it by the lean. It agrees with along(..., 180 - lean, ...): with lean 0, the
// local point (0, -15) lands 15 above the pelvis, where shoulder[0] is.
Point torso_point(const Pose& p, double lx, double ly) {
    const double a = -p.lean * DEG;
    return {p.pelvis.x + lx * std::cos(a) - ly * std::sin(a), p.pelvis.y + lx * std::sin(a) + ly * std::cos(a)};
}

Bones bones_of(const Pose& p) {
    Bones b;
    b.pelvis = p.pelvis;
    // The spine points up (180) and is tilted by the lean; the head follows only half the nod.
    const double spine = 180.0 - p.lean;
    b.neck = along(b.pelvis, spine, SPINE);
    b.head = along(b.neck, spine - p.nod * 0.5, NECK_TO_HEAD);
    b.shoulder[0] = along(b.pelvis, spine, SHOULDER_AT);
    // The second shoulder and both hips are offset across the torso, so the two sides never
    // coincide.
    b.shoulder[1] = torso_point(p, 1.8, -SHOULDER_AT + 0.5);
    b.hip[0] = torso_point(p, -1.0, 0);
    b.hip[1] = torso_point(p, 1.4, -0.5);
    for (int s = 0; s < 2; ++s) {
        b.elbow[s] = along(b.shoulder[s], p.arm[s].upper, UPPER_ARM);
        // Elbows add the bend to the upper angle, but knees subtract it, so they fold the opposite
        // way; upper 20 with bend 30 gives a forearm of 50 but a shin of -10.
        b.forearm[s] = p.arm[s].upper + p.arm[s].bend;
        b.wrist[s] = along(b.elbow[s], b.forearm[s], FOREARM);
        b.knee[s] = along(b.hip[s], p.leg[s].upper, THIGH);
        b.shin[s] = p.leg[s].upper - p.leg[s].bend;
        b.ankle[s] = along(b.knee[s], b.shin[s], SHIN);
    }
    return b;
}

// Each local point is rotated by rot in radians, unlike the bone angles, then moved to o; its
// sharp flag passes through to hesk::soft_polygon.
PathFn soft_shape(Point o, double rot, std::initializer_list<Local> local) {
    std::vector<hesk::V> pts;
    const double c = std::cos(rot), s = std::sin(rot);
    for (const Local& v : local) pts.push_back({o.x + v.x * c - v.y * s, o.y + v.x * s + v.y * c, v.sharp});
    return hesk::soft_polygon(std::move(pts));
}

// Every figure part gets the same outline width, whatever its shading.
CelStyle style(Colour base, double shadow, double highlight) {
    CelStyle st = cel(base, shadow, highlight);
    st.outline_width = OUTLINE;
    return st;
}

// Both capsules have radius r1 at b, so the joint meets at one width; they share one Shape and one
// draw_cel call.
void draw_limb(Canvas& cv, Point a, Point b, Point c, double r0, double r1, double r2, Colour colour) {
    Shape limb;
    limb.add(capsule(a, b, r0, r1));
    limb.add(capsule(b, c, r1, r2));
    draw_cel(cv, limb, style(colour));
}

// The hand is a disc set 1.8 past the wrist, in the forearm's direction.
void draw_hand(Canvas& cv, Point wrist, double forearm, Colour skin) {
    const Point h = along(wrist, forearm, 1.8);
    Shape hand;
    hand.add(circle(h.x, h.y, 2.1));
    draw_cel(cv, hand, style(skin, 1.2, 0.8));
}

void draw_boot(Canvas& cv, Point ankle, double foot, Colour leather) {
    // u runs along the foot and v at a right angle to it. at() turns foot-frame offsets into
    // canvas points, so soft_shape gets a zero origin and no rotation; only the toe corner is
    // sharp.
    const Point u = dir(foot), v = dir(foot - 90.0);
    auto at = [&](double fu, double fv) { return Local{ankle.x + u.x * fu + v.x * fv, ankle.y + u.y * fu + v.y * fv}; };
    Shape boot;
    boot.add(soft_shape({0, 0}, 0,
                        {at(-2.4, -2.4), at(-2.9, 1.2), at(-2.2, 3.4), at(5.4, 3.6), {at(6.8, 2.4).x, at(6.8, 2.4).y, true},
                         at(6.2, 0.6), at(2.6, -0.6), at(1.0, -2.6)}));
    draw_cel(cv, boot, style(leather, 1.6, 1.0));
}

// The outline and the eyes share one frame centred on the head and turned by rot radians, and
// draw_eyes relies on this translate and rotate; the face opens towards -x.
void draw_face(Canvas& cv, Point head, double rot, Colour skin, Colour iris, Look look) {
    Shape face;
    face.add(soft_shape(head, rot,
                        {{-7.0, -5.0}, {-8.2, -1.0}, {-8.2, 1.6}, {-7.4, 4.4}, {-5.2, 7.0}, {-1.6, 6.8}, {2.4, 4.0},
                         {4.0, -0.6}, {1.0, -7.0}, {-4.0, -7.6}}));
    draw_cel(cv, face, style(skin, 1.4, 1.0));
    cairo_save(cv.cr);
    cairo_translate(cv.cr, head.x, head.y);
    cairo_rotate(cv.cr, rot);
    draw_eyes(cv.cr, iris, look);
    cairo_restore(cv.cr);
}

void draw_eyes(cairo_t* cr, Colour iris, Look look) {
    const Colour lash = hex(0x2a2238);
    const Colour mouth = hex(0x8a3440);
    glow_ellipse(cr, -4.6, 4.0, 2.2, 1.1, hex(0xf08a8a, 0.35));
    for (int e = 0; e < 2; ++e) {
        const double cx = e == 0 ? -2.8 : -7.0, rx = e == 0 ? 1.5 : 1.0;
        // STRAIN flattens each eye to 0.55 of its height, so 2.1 becomes about 1.16.
        const double squint = look == Look::STRAIN ? 0.55 : 1.0;
        cairo_save(cr);
        cairo_translate(cr, cx, 1.5);
        cairo_scale(cr, rx, 2.1 * squint);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
        set_colour(cr, iris);
        cairo_fill(cr);
        cairo_arc(cr, cx - 0.3 * rx, 0.7, 0.55, 0, 2 * PI);
        set_colour(cr, hex(0xffffff));
        cairo_fill(cr);
        // Every look but CALM slants the lash; with a slant of 0.7 its ends sit at y 0.1 and
        // -1.11.
        const double slant = look == Look::CALM ? 0.0 : 0.7;
        stroke(cr, lash, 0.9, {{cx - rx - 0.4, -0.6 + slant}, {cx + rx + 0.4, -0.9 - slant * 0.3}});
    }
    if (look == Look::GRIN)
        stroke(cr, mouth, 0.85, {{-7.0, 4.8}, {-5.6, 5.6}, {-4.2, 4.9}});
    else if (look == Look::STRAIN)
        stroke(cr, mouth, 0.85, {{-6.8, 5.4}, {-4.4, 5.2}});
    else
        stroke(cr, mouth, 0.8, {{-6.2, 5.2}, {-4.9, 5.4}});
}

// Clips drawing to the w-wide cell at ox and moves the origin to its left edge. The destructor's
// restore undoes both, so nested scopes must close in reverse order.
CellScope::CellScope(Canvas& cv, double ox, double w, double h) : cr(cv.cr) {
    cairo_save(cr);
    cairo_rectangle(cr, ox, 0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, ox, 0);
}

CellScope::~CellScope() { cairo_restore(cr); }

}  // namespace figure

}  // namespace artgen
