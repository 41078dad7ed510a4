// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Font lookup through fontconfig, glyph outlines through cairo-ft, and the
// lettering styles (edge, shadow, glow, gradient fill) used by every picture.
#include "lettering.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

namespace artgen {

namespace {

// Candidate faces per role, best first. The gothic must be found; the display
// and sans faces fall back to the gothic if none of their candidates is installed.
struct Candidate {
    const char* family;
    int weight;  // fontconfig weight
};
// Candidates are tried in array order and the first one that opens wins; weights use fontconfig's
// scale, and slant is always forced to roman when matching.
constexpr Candidate GOTHIC_CANDIDATES[] = {{"IPAPGothic", FC_WEIGHT_REGULAR}, {"IPAGothic", FC_WEIGHT_REGULAR}};
constexpr Candidate DISPLAY_CANDIDATES[] = {{"P052", FC_WEIGHT_BOLD}, {"DejaVu Serif", FC_WEIGHT_BOLD}};
constexpr Candidate SANS_CANDIDATES[] = {{"DejaVu Sans", FC_WEIGHT_BOLD}, {"Nimbus Sans", FC_WEIGHT_BOLD}};

constexpr Candidate LATIN_CANDIDATES[] = {{"Lato", FC_WEIGHT_BOLD}, {"DejaVu Sans", FC_WEIGHT_BOLD}};

// Slot count for the faces array, indexed by static_cast<int>(Face); load_fonts fills GOTHIC,
// DISPLAY, SANS and LATIN.
constexpr int FACE_COUNT = 4;
// Process-wide flag set by set_english and read back by english(); nothing else in this file reads
// it.
bool drawing_english = false;
FT_Library ft_library = nullptr;
cairo_font_face_t* faces[FACE_COUNT] = {};
// Only the address of this key matters: it tags the FT_Face attached to each cairo face so
// done_ft_face runs when cairo releases that face.
const cairo_user_data_key_t FT_FACE_KEY{};

// Scratch context for measuring and glyph lookup.
cairo_surface_t* scratch_surface = nullptr;
// A 1x1 A8 surface is enough because this context is only used to lay out and measure glyphs,
// never to show them; it exists only between load_fonts and unload_fonts.
cairo_t* scratch = nullptr;

void done_ft_face(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

// True when one of the pattern's family names is `family` (case-insensitive).
bool has_family(FcPattern* pattern, const char* family) {
    FcChar8* name = nullptr;
    // Walks every family name fontconfig lists for the pattern, stopping when index i has no
    // entry.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    return false;
}

// Opens the first installed candidate as a cairo font face; nullptr if none is.
cairo_font_face_t* open_face(const Candidate* candidates, size_t count) {
    for (size_t c = 0; c < count; ++c) {
        FcPattern* want = FcPatternCreate();
        FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(candidates[c].family));
        FcPatternAddInteger(want, FC_WEIGHT, candidates[c].weight);
        FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
        // Config and default substitution must run before FcFontMatch so the pattern carries the
        // defaults the match relies on.
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(nullptr, want, &result);
        FcPatternDestroy(want);
        if (!found) continue;
        FcChar8* file = nullptr;
        int index = 0;
        cairo_font_face_t* face = nullptr;
        // FcFontMatch returns its closest font even when the family is absent, so the family is
        // checked here to reject a substitute and move to the next candidate.
        if (has_family(found, candidates[c].family) &&
            FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            FT_Face ft = nullptr;
            if (FT_New_Face(ft_library, reinterpret_cast<const char*>(file), index, &ft) == 0) {
                // The FT_Face is attached as user data right after creation so its lifetime
                // follows the cairo face; if FT_New_Face fails, face stays null and the loop tries
                // the next candidate.
                face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
                cairo_font_face_set_user_data(face, &FT_FACE_KEY, ft, done_ft_face);
                std::printf("qm-artgen: %s -> %s\n", candidates[c].family, reinterpret_cast<const char*>(file));
            }
        }
        FcPatternDestroy(found);
        if (face) return face;
    }
    return nullptr;
}

// Sets face and size on cr with outline-exact (unhinted) metrics.
void select(cairo_t* cr, Face face, double size) {
    // faces must already be filled by load_fonts; every slot is non-null after a successful load.
    cairo_set_font_face(cr, faces[static_cast<int>(face)]);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting is off for both outlines and metrics so measured widths match drawn widths at any
    // scale or transform.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Glyphs of a UTF-8 text laid out from (x, y) with extra tracking; the caller frees them.
int layout(cairo_t* cr, Face face, double size, double x, double y, const char* utf8, double tracking,
           cairo_glyph_t** glyphs) {
    select(cr, face, size);
    int count = 0;
    *glyphs = nullptr;
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    // With cluster pointers null, cairo returns only glyphs; on failure the count is 0 and *glyphs
    // stays null, which cairo_glyph_free accepts.
    if (cairo_scaled_font_text_to_glyphs(font, x, y, utf8, static_cast<int>(std::strlen(utf8)), glyphs,
                                         &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return 0;
    // Each glyph shifts by tracking times its index, so with tracking 2 the third glyph (i = 2)
    // moves 4 units right and the total run widens by tracking * (count - 1).
    for (int i = 0; i < count; ++i) (*glyphs)[i].x += tracking * i;
    return count;
}

}  // namespace

bool load_fonts() {
    // The gothic face is mandatory; without it the load fails before any other slot is touched.
    if (!FcInit() || FT_Init_FreeType(&ft_library) != 0) return false;
    faces[static_cast<int>(Face::GOTHIC)] = open_face(GOTHIC_CANDIDATES, std::size(GOTHIC_CANDIDATES));
    if (!faces[static_cast<int>(Face::GOTHIC)]) {
        std::fprintf(stderr, "qm-artgen: no Japanese gothic face (install fonts-ipafont-gothic)\n");
        return false;
    }
    faces[static_cast<int>(Face::DISPLAY)] = open_face(DISPLAY_CANDIDATES, std::size(DISPLAY_CANDIDATES));
    faces[static_cast<int>(Face::SANS)] = open_face(SANS_CANDIDATES, std::size(SANS_CANDIDATES));
    faces[static_cast<int>(Face::LATIN)] = open_face(LATIN_CANDIDATES, std::size(LATIN_CANDIDATES));
    // Each missing face gets its own reference to the gothic face, so unload_fonts can destroy
    // every slot once without freeing the gothic face early.
    for (cairo_font_face_t*& f : faces)
        if (!f) f = cairo_font_face_reference(faces[static_cast<int>(Face::GOTHIC)]);
    scratch_surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    scratch = cairo_create(scratch_surface);
    return true;
}

double fitted_size(Face face, double size, const char* utf8, double tracking, double max_width) {
    const double wide = measure_text(face, size, utf8, tracking).advance;
    // Shrinks in proportion when too wide: an advance of 500 at size 40 with max_width 400 gives
    // 40 * 400 / 500 = 32; text that already fits keeps its size.
    return wide > max_width ? size * max_width / wide : size;
}

void set_english(bool on) { drawing_english = on; }
bool english() { return drawing_english; }

// Contexts go first, then faces, then cairo's static cache, and only then the FreeType library,
// because cached cairo faces still own FT_Faces created from that library.
void unload_fonts() {
    if (scratch) cairo_destroy(scratch);
    if (scratch_surface) cairo_surface_destroy(scratch_surface);
    scratch = nullptr;
    scratch_surface = nullptr;
    for (cairo_font_face_t*& f : faces) {
        if (f) cairo_font_face_destroy(f);
        f = nullptr;
    }
    // Cairo keeps recently used faces in a cache; emptying it closes the FreeType faces.
    cairo_debug_reset_static_data();
    if (ft_library) FT_Done_FreeType(ft_library);
    ft_library = nullptr;
    FcFini();
}

// Uses the scratch context, so load_fonts must have succeeded; when layout yields no glyphs the
// box is returned as TextBox's defaults.
TextBox measure_text(Face face, double size, const char* utf8, double tracking) {
    cairo_glyph_t* glyphs = nullptr;
    const int count = layout(scratch, face, size, 0, 0, utf8, tracking, &glyphs);
    TextBox box;
    if (count > 0) {
        cairo_text_extents_t ext;
        cairo_glyph_extents(scratch, glyphs, count, &ext);
        // Bearings are relative to the origin (0, 0), which is the baseline start, so y is usually
        // negative for text above the baseline.
        box.x = ext.x_bearing;
        box.y = ext.y_bearing;
        box.w = ext.width;
        box.h = ext.height;
        // Advance of the last glyph placed after the tracked positions.
        cairo_text_extents_t last;
        cairo_glyph_extents(scratch, &glyphs[count - 1], 1, &last);
        // The advance includes tracking because it is taken from the tracked x of the last glyph
        // rather than from the untracked total.
        box.advance = glyphs[count - 1].x + last.x_advance;
    }
    cairo_glyph_free(glyphs);
    return box;
}

void text_path(cairo_t* cr, Face face, double size, double x, double y, const char* utf8, double tracking) {
    // Save and restore keep the font face, size and options set by layout from leaking into cr's
    // state.
    cairo_save(cr);
    cairo_glyph_t* glyphs = nullptr;
    const int count = layout(cr, face, size, x, y, utf8, tracking, &glyphs);
    if (count > 0) cairo_glyph_path(cr, glyphs, count);
    cairo_glyph_free(glyphs);
    cairo_restore(cr);  // the path survives save / restore
}

PathFn text_piece(Face face, double size, double x, double y, const char* utf8, double tracking) {
    // The text is copied into the closure so the returned function stays valid after the caller's
    // buffer is gone.
    std::string text(utf8);
    return [=](cairo_t* cr) { text_path(cr, face, size, x, y, text.c_str(), tracking); };
}

// Glow, shadow, edge, then the gradient fill, each from the same glyph path.
void draw_lettering(Canvas& cv, Face face, double size, double x, double y, const char* utf8,
                    const LetterStyle& st, double tracking) {
    cairo_t* cr = cv.cr;
    const TextBox box = measure_text(face, size, utf8, tracking);
    // Stroke width is centred on the outline, so with weight 4 and edge_width 3 the body is 10 and
    // reaches 5 outside the outline; the weight stroke drawn over it reaches 2, leaving a visible
    // edge ring 3 wide.
    const double body = st.weight + st.edge_width * 2;
    cairo_matrix_t m;
    // The caller's current transform is captured so layers drawn on paint_soft's own context line
    // up with the lettering drawn on cr.
    cairo_get_matrix(cr, &m);
    auto glyph_path = [&](cairo_t* c) {
        cairo_set_matrix(c, &m);
        cairo_new_path(c);
        text_path(c, face, size, x, y, utf8, tracking);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    };
    if (st.glow.a > 0) {
        // The glow halo is widened by glow_radius beyond the body and blurred by half that radius;
        // filling as well as stroking covers the counters inside the glyphs.
        paint_soft(cv, st.glow_radius * 0.5, 1.0, [&](cairo_t* c) {
            glyph_path(c);
            set_colour(c, st.glow);
            cairo_set_line_width(c, body + st.glow_radius);
            cairo_stroke_preserve(c);
            cairo_fill(c);
        });
    }
    if (st.shadow.a > 0) {
        paint_soft(cv, st.shadow_blur, 1.0, [&](cairo_t* c) {
            cairo_set_matrix(c, &m);
            // The shadow is the same body-width shape, offset in the captured user space, so the
            // offset scales with the caller's transform.
            cairo_translate(c, st.shadow_dx, st.shadow_dy);
            cairo_new_path(c);
            text_path(c, face, size, x, y, utf8, tracking);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            set_colour(c, st.shadow);
            cairo_set_line_width(c, body);
            cairo_stroke_preserve(c);
            cairo_fill(c);
        });
    }
    cairo_save(cr);
    cairo_new_path(cr);
    text_path(cr, face, size, x, y, utf8, tracking);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The edge is stroked first at body width so the gradient stroke and fill drawn next cover all
    // of it except the outer ring.
    if (st.edge_width > 0) {
        set_colour(cr, st.edge);
        cairo_set_line_width(cr, body);
        cairo_stroke_preserve(cr);
    }
    // The gradient runs vertically from the ink top (y plus the negative bearing) to the ink
    // bottom, so fill_top and fill_bottom land on the glyphs' own extent at any baseline.
    Pattern fill = linear_gradient(0, y + box.y, 0, y + box.y + box.h, {{0.0, st.fill_top}, {1.0, st.fill_bottom}});
    cairo_set_source(cr, fill.get());
    // A positive weight thickens the glyphs with a gradient stroke; the fill that follows always
    // paints the glyph interior.
    if (st.weight > 0) {
        cairo_set_line_width(cr, st.weight);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_lettering_centred(Canvas& cv, Face face, double size, double cx, double y, const char* utf8,
                            const LetterStyle& style, double tracking) {
    const TextBox box = measure_text(face, size, utf8, tracking);
    // Centring uses the tracked advance rather than the ink width, so side bearings and tracking
    // count toward the centred width.
    draw_lettering(cv, face, size, cx - box.advance / 2, y, utf8, style, tracking);
}

}  // namespace artgen
