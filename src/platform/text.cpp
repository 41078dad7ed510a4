// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text: fonts found through fontconfig and opened with SDL_ttf, a fixed
// least-recently-used cache of rendered strings, the per-frame debug lines
// and Shift-JIS conversion.
#include <fontconfig/fontconfig.h>
#include <iconv.h>
#include <strings.h>
#include <unistd.h>

#include <SDL_ttf.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

// ------------------------------------------------------------------ fonts

constexpr int DEFAULT_FONT = MAX_FONTS;      // draw_text_default
constexpr int DEBUG_FONT = MAX_FONTS + 1;    // debug lines
constexpr int FONT_SLOTS = MAX_FONTS + 2;
constexpr int FONT_KEYS = FONT_SLOTS * TEXT_SCRIPT_COUNT;  // key = script * FONT_SLOTS + slot
constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int MAX_FONT_SIZE = 256;
constexpr int BOLD_THICKNESS = 7;            // thickness from which faces are drawn bold
constexpr uint32_t DEFAULT_EDGE = 0xff0a0a0au;  // near-black

struct Font {
    TTF_Font* face;
    TTF_Font* outline;  // same face with an outline, edge types only
    int edge;           // edge width in pixels
    bool antialias;
};
static_assert(std::is_trivially_copyable_v<Font>);
Font fonts[FONT_KEYS];  // Japanese faces first, then the Latin faces of the same slots
TextScript script_now = TEXT_JAPANESE;

// True when UTF-8 text holds kana or kanji (lead bytes 0xE3 and up), which
// the Latin face has no glyphs for.
bool has_japanese(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (static_cast<uint8_t>(*c) >= 0xE3) return true;
    }
    return false;
}

// The key of a slot's font for a text in the current script: the Japanese
// face for Japanese text (a language's own name, say) or when the Latin
// face could not be opened.
int font_key(int slot, const char* text) {
    const int key = script_now * FONT_SLOTS + slot;
    if (key == slot || fonts[key].face == nullptr || has_japanese(text)) return slot;
    return key;
}

// Faces of the original platform and the installed faces that stand in.
struct FaceAlias {
    const char* face;
    const char* family;
};
constexpr FaceAlias FACE_ALIASES[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
};
constexpr const char* FALLBACK_FAMILY = "IPAPGothic";

// Font files already looked up, by requested face.
constexpr int FACE_CACHE_SIZE = 8;
constexpr int FACE_CHARS = 64;
struct FaceFile {
    char face[FACE_CHARS];
    char file[PATH_CHARS];
};
static_assert(std::is_trivially_copyable_v<FaceFile>);
FaceFile face_files[FACE_CACHE_SIZE];
int face_file_count = 0;
bool fontconfig_ready = false;

// True when fontconfig's best match for the pattern is acceptable: the family
// asked for, or (no family) a face covering Japanese. Fills file.
bool match_font(const char* family, char* file, int size) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return false;
    if (family != nullptr) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* langs = FcLangSetCreate();
    if (family == nullptr && langs != nullptr) {
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool ok = false;
    if (match != nullptr) {
        FcChar8* value = nullptr;
        if (family != nullptr) {
            for (int i = 0; !ok && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; i++) {
                ok = strcasecmp(reinterpret_cast<const char*>(value), family) == 0;
            }
        } else {
            FcLangSet* have = nullptr;
            ok = FcPatternGetLangSet(match, FC_LANG, 0, &have) == FcResultMatch &&
                 FcLangSetHasLang(have, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
        }
        if (ok) ok = FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch;
        if (ok) ok = std::snprintf(file, size, "%s", reinterpret_cast<const char*>(value)) < size;
        FcPatternDestroy(match);
    }
    if (langs != nullptr) FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return ok;
}

// The font the build copies into the data folder (IPAPGothic).
constexpr const char* SHIPPED_FONT = "dat/font/ipagp.ttf";
constexpr const char* TEST_GLYPHS = "A\xe3\x81\x82";  // "A" and hiragana a: a Latin and a Japanese glyph
enum class Shipped : uint8_t { UNCHECKED, USABLE, REFUSED };
Shipped shipped_state = Shipped::UNCHECKED;  // since init

// The face that sets English (Lato, Debian's fonts-lato), shipped beside
// the Japanese one; an installed Lato stands in when the copy is missing.
constexpr const char* SHIPPED_LATIN_FONT = "dat/font/Lato-Semibold.ttf";
constexpr const char* LATIN_FAMILY = "Lato";

// True when some pixel of an 8-bit rendering is not the background.
bool has_ink(const SDL_Surface* glyphs) {
    if (glyphs->format->BytesPerPixel != 1) return true;
    const auto* row = static_cast<const uint8_t*>(glyphs->pixels);
    for (int y = 0; y < glyphs->h; y++, row += glyphs->pitch) {
        for (int x = 0; x < glyphs->w; x++) {
            if (row[x] != 0) return true;
        }
    }
    return false;
}

// True when SDL_ttf opens the file and draws the test glyphs with it: a
// damaged face can open and then fail on every string, or draw nothing.
bool renders_glyphs(const char* file) {
    TTF_Font* face = TTF_OpenFont(file, DEFAULT_FONT_SIZE);
    if (face == nullptr) return false;
    SDL_Surface* glyphs = TTF_RenderUTF8_Solid(face, TEST_GLYPHS, SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(face);
    if (glyphs == nullptr) return false;
    const bool inked = SDL_MUSTLOCK(glyphs) ? SDL_LockSurface(glyphs) == 0 && has_ink(glyphs) : has_ink(glyphs);
    if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    return inked;
}

// The shipped font's file when it is there and renders. When it is not,
// says so once on standard error: text then falls back to an installed face.
bool shipped_font(char* file, int size) {
    const bool resolved = resolve_path(SHIPPED_FONT, file, size);
    if (shipped_state == Shipped::UNCHECKED) {
        const bool readable = resolved && access(file, R_OK) == 0;
        shipped_state = readable && renders_glyphs(file) ? Shipped::USABLE : Shipped::REFUSED;
        if (shipped_state == Shipped::REFUSED) {
            std::fprintf(stderr, "%s is %s: text falls back to an installed Japanese face\n", SHIPPED_FONT,
                         readable ? "damaged (it does not render)" : "missing");
        }
    }
    return resolved && shipped_state == Shipped::USABLE;
}

// The font file for a family: the shipped font for the faces it stands in
// for, else the family itself when installed, the shipped font, an
// installed IPAPGothic, or any Japanese-capable face.
bool find_font_file(const char* family, char* file, int size) {
    const bool shipped_face = std::strcmp(family, FALLBACK_FAMILY) == 0;
    if (shipped_face && shipped_font(file, size)) return true;
    if (!shipped_face && fontconfig_ready && family[0] != '\0' && match_font(family, file, size)) return true;
    if (!shipped_face && shipped_font(file, size)) return true;
    return fontconfig_ready && (match_font(FALLBACK_FAMILY, file, size) || match_font(nullptr, file, size));
}

// The font file for a face (cached by face); null, named on standard
// error, when there is none.
const char* font_file_for(const char* face) {
    for (int i = 0; i < face_file_count; i++) {
        if (std::strcmp(face_files[i].face, face) == 0) return face_files[i].file;
    }
    const char* family = face;
    for (const FaceAlias& alias : FACE_ALIASES) {
        if (std::strcmp(alias.face, face) == 0) family = alias.family;
    }
    static char file[PATH_CHARS];
    if (!find_font_file(family, file, sizeof file)) {
        std::fprintf(stderr, "no font for \"%s\": its text is not drawn\n", face);
        return nullptr;
    }
    if (face_file_count < FACE_CACHE_SIZE && std::strlen(face) < FACE_CHARS) {
        FaceFile& entry = face_files[face_file_count++];
        std::snprintf(entry.face, sizeof entry.face, "%s", face);
        std::snprintf(entry.file, sizeof entry.file, "%s", file);
    }
    return file;
}

// The Latin face's file: the shipped copy, else an installed Lato. False
// (English is then drawn with the Japanese face) when there is neither.
bool latin_font_file(char* file, int size) {
    if (resolve_path(SHIPPED_LATIN_FONT, file, size) && access(file, R_OK) == 0) return true;
    return fontconfig_ready && match_font(LATIN_FAMILY, file, size);
}

void close_font(Font& f) {
    if (f.face != nullptr) TTF_CloseFont(f.face);
    if (f.outline != nullptr) TTF_CloseFont(f.outline);
    f = Font{};
}

// Opens a font file into a key; the edge types get a second, outlined copy.
bool open_font_file(int key, const char* file, int size, int thickness, FontType type) {
    if (size <= 0) size = DEFAULT_FONT_SIZE;
    if (size > MAX_FONT_SIZE) size = MAX_FONT_SIZE;
    bool edged = type == FONT_EDGE || type == FONT_ANTIALIASING_EDGE;
    Font f = {};
    f.antialias = type == FONT_ANTIALIASING || type == FONT_ANTIALIASING_EDGE;
    f.edge = edged ? (size >= 24 ? 2 : 1) : 0;
    f.face = TTF_OpenFont(file, size);
    if (f.face != nullptr && edged) f.outline = TTF_OpenFont(file, size);
    if (f.face == nullptr || (edged && f.outline == nullptr)) {
        close_font(f);
        return false;
    }
    int style = thickness >= BOLD_THICKNESS ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    TTF_SetFontStyle(f.face, style);
    if (f.outline != nullptr) {
        TTF_SetFontStyle(f.outline, style);
        TTF_SetFontOutline(f.outline, f.edge);
    }
    fonts[key] = f;
    return true;
}

// Opens a face into a slot, and the Latin face at the same size and type
// beside it (English falls back to the face when that fails).
bool open_font(int slot, const char* face, int size, int thickness, FontType type) {
    const char* file = font_file_for(face != nullptr ? face : "");
    if (file == nullptr || !open_font_file(slot, file, size, thickness, type)) return false;
    char latin[PATH_CHARS];
    if (latin_font_file(latin, sizeof latin)) open_font_file(TEXT_LATIN * FONT_SLOTS + slot, latin, size, thickness, type);
    return true;
}

// ------------------------------------------------------------------ string cache

constexpr int TEXT_CACHE_SIZE = 256;
constexpr int TEXT_CACHE_CHARS = 384;  // longer strings are drawn uncached
constexpr int TEXT_CHARS = 1024;       // a formatted text

// One rendered string: white body and edge textures, coloured at draw time.
struct CachedText {
    uint64_t last_used;  // 0: free
    uint32_t hash;
    int font;
    int len;
    int width, height;   // body size
    bool rendered;
    SDL_Texture* body;
    SDL_Texture* edge;
    TextureMods body_mods, edge_mods;
    char text[TEXT_CACHE_CHARS];
};
static_assert(std::is_trivially_copyable_v<CachedText>);
CachedText text_cache[TEXT_CACHE_SIZE];
uint64_t text_clock = 0;

uint32_t fnv1a(const char* s, int len) {
    uint32_t h = 2166136261u;
    for (int i = 0; i < len; i++) h = (h ^ static_cast<uint8_t>(s[i])) * 16777619u;
    return h;
}

void drop_textures(CachedText& e) {
    if (e.body != nullptr) SDL_DestroyTexture(e.body);
    if (e.edge != nullptr) SDL_DestroyTexture(e.edge);
    e.body = e.edge = nullptr;
    e.rendered = false;
}

// Renders s in white with a face into a texture; null for empty text.
SDL_Texture* render_white(TTF_Font* face, bool antialias, const char* s) {
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = antialias ? TTF_RenderUTF8_Blended(face, s, white) : TTF_RenderUTF8_Solid(face, s, white);
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(screen.renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The cache entry of (font, s), measured; taken from the least recently used
// entry on a miss. Null when s is too long to cache.
CachedText* lookup(int font, const char* s, int len) {
    if (len >= TEXT_CACHE_CHARS) return nullptr;
    uint32_t hash = fnv1a(s, len);
    CachedText* victim = &text_cache[0];
    for (CachedText& e : text_cache) {
        if (e.last_used != 0 && e.hash == hash && e.font == font && e.len == len && std::memcmp(e.text, s, len) == 0) {
            e.last_used = ++text_clock;
            return &e;
        }
        if (e.last_used < victim->last_used) victim = &e;
    }
    note_load();  // a new text is measured (and made when first drawn): a load
    drop_textures(*victim);
    CachedText& e = *victim;
    e.last_used = ++text_clock;
    e.hash = hash;
    e.font = font;
    e.len = len;
    std::memcpy(e.text, s, len);
    e.text[len] = '\0';
    e.width = e.height = 0;
    if (len > 0) TTF_SizeUTF8(fonts[font].face, e.text, &e.width, &e.height);
    return &e;
}

void render_entry(CachedText& e) {
    if (e.rendered || e.len == 0) return;
    const Font& f = fonts[e.font];
    note_load();  // a text's first draw makes its picture
    e.body = render_white(f.face, f.antialias, e.text);
    if (f.outline != nullptr) e.edge = render_white(f.outline, f.antialias, e.text);
    e.body_mods = e.edge_mods = UNKNOWN_MODS;
    e.rendered = true;
}

void copy_texture(SDL_Texture* texture, TextureMods* mods, const DrawMods& m, int x, int y) {
    if (texture == nullptr) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (!on_screen(x, y, double(x) + w, double(y) + h)) return;
    if (mods->blend < 0) note_load();  // a text's first copy sets up its blit: a load
    apply_mods(texture, mods, m);
    SDL_Rect dst = {x, y, w, h};
    SDL_RenderCopy(screen.renderer, texture, nullptr, &dst);
}

// Draws one line (no line ends): the edge at (x, y), the body inset by the
// edge width over it.
void draw_line(int x, int y, uint32_t rgb, int font, uint32_t edge_rgb, const char* s, int len) {
    const Font& f = fonts[font];
    DrawMods body = text_mods(rgb);
    if (body.blend != SDL_BLENDMODE_NONE && body.color.a == 0) return;
    DrawMods edge = text_mods(edge_rgb);
    CachedText* e = lookup(font, s, len);
    if (e != nullptr) {
        render_entry(*e);
        copy_texture(e->edge, &e->edge_mods, edge, x, y);
        copy_texture(e->body, &e->body_mods, body, x + f.edge, y + f.edge);
        return;
    }
    char line[TEXT_CHARS];  // too long to cache: render, draw, destroy
    std::snprintf(line, sizeof line, "%.*s", len, s);
    TextureMods scratch = UNKNOWN_MODS;
    if (f.outline != nullptr) {
        SDL_Texture* t = render_white(f.outline, f.antialias, line);
        copy_texture(t, &scratch, edge, x, y);
        if (t != nullptr) SDL_DestroyTexture(t);
    }
    scratch = UNKNOWN_MODS;
    SDL_Texture* t = render_white(f.face, f.antialias, line);
    copy_texture(t, &scratch, body, x + f.edge, y + f.edge);
    if (t != nullptr) SDL_DestroyTexture(t);
}

// Draws text line by line ("\n" starts a new line below).
void draw_lines(int x, int y, uint32_t rgb, int font, uint32_t edge_rgb, const char* text) {
    if (!can_draw() || fonts[font].face == nullptr) return;
    int skip = TTF_FontLineSkip(fonts[font].face) + 2 * fonts[font].edge;
    for (const char* s = text;; y += skip) {
        const char* end = std::strchr(s, '\n');
        int len = end != nullptr ? static_cast<int>(end - s) : static_cast<int>(std::strlen(s));
        if (len > 0 && s[len - 1] == '\r') len--;
        if (len > 0) draw_line(x, y, rgb, font, edge_rgb, s, len);
        if (end == nullptr) break;
        s = end + 1;
    }
}

bool valid_font(int font) { return font >= 0 && font < FONT_SLOTS && fonts[font].face != nullptr; }


char format_buffer[TEXT_CHARS];

// ------------------------------------------------------------------ debug lines

constexpr int MAX_DEBUG_LINES = 32;
constexpr int DEBUG_LINE_CHARS = 256;
char debug_lines[MAX_DEBUG_LINES][DEBUG_LINE_CHARS];
int debug_count = 0;

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while parsing its own configuration files;
// keep LeakSanitizer from failing every sanitized run that opens fonts.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

int text_init() {
    fontconfig_ready = FcInit() == FcTrue;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return -1;
    bool ok = open_font(DEFAULT_FONT, "ＭＳ Ｐゴシック", DEFAULT_FONT_SIZE, 0, FONT_NORMAL);
    ok = open_font(DEBUG_FONT, "ＭＳ Ｐゴシック", DEFAULT_FONT_SIZE, 0, FONT_EDGE) && ok;
    char none[1];
    sjis_to_utf8("", none, sizeof none);  // opens the converter now, not in the first story frame
    return ok ? 0 : -1;
}

void text_shutdown() {
    for (CachedText& e : text_cache) {
        drop_textures(e);
        e.last_used = 0;
    }
    for (Font& f : fonts) close_font(f);
    if (TTF_WasInit() != 0) TTF_Quit();
    debug_count = 0;
    face_file_count = 0;  // the next init may use another data folder
    shipped_state = Shipped::UNCHECKED;
}

TextScript text_script() { return script_now; }

void set_text_script(TextScript script) {
    if (script >= TEXT_JAPANESE && script < TEXT_SCRIPT_COUNT) script_now = script;
}

int create_font(const char* face, int size, int thickness, FontType type) {
    if (TTF_WasInit() == 0) return -1;
    for (int slot = 0; slot < MAX_FONTS; slot++) {
        if (fonts[slot].face != nullptr) continue;
        return open_font(slot, face, size, thickness, type) ? slot : -1;
    }
    return -1;
}

void draw_text(int x, int y, uint32_t rgb, int font, uint32_t edge_color, const char* fmt, ...) {
    if (!valid_font(font) || fmt == nullptr || !can_draw()) return;
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(format_buffer, sizeof format_buffer, fmt, args);
    va_end(args);
    draw_lines(x, y, rgb, font_key(font, format_buffer), edge_color != 0 ? edge_color : DEFAULT_EDGE, format_buffer);
}

void draw_text_default(int x, int y, uint32_t rgb, const char* fmt, ...) {
    if (!valid_font(DEFAULT_FONT) || fmt == nullptr || !can_draw()) return;
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(format_buffer, sizeof format_buffer, fmt, args);
    va_end(args);
    draw_lines(x, y, rgb, font_key(DEFAULT_FONT, format_buffer), DEFAULT_EDGE, format_buffer);
}

// Width of the widest line, without the edge.
int text_width(int font, const char* fmt, ...) {
    if (!valid_font(font) || fmt == nullptr) return 0;
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(format_buffer, sizeof format_buffer, fmt, args);
    va_end(args);
    font = font_key(font, format_buffer);
    int widest = 0;
    for (const char* s = format_buffer;;) {
        const char* end = std::strchr(s, '\n');
        int len = end != nullptr ? static_cast<int>(end - s) : static_cast<int>(std::strlen(s));
        CachedText* e = lookup(font, s, len);
        int w = 0;
        if (e != nullptr) {
            w = e->width;
        } else {
            char line[TEXT_CHARS];
            std::snprintf(line, sizeof line, "%.*s", len, s);
            TTF_SizeUTF8(fonts[font].face, line, &w, nullptr);
        }
        widest = SDL_max(widest, w);
        if (end == nullptr) break;
        s = end + 1;
    }
    return widest;
}

// Keeps the formatted text (as formatted, line end included) for this
// frame's overlay and writes it to standard error.
void debug_line(const char* fmt, ...) {
    if (fmt == nullptr) return;
    char text[DEBUG_LINE_CHARS];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    size_t len = std::strlen(text);
    std::fputs(text, stderr);
    if (len == 0 || text[len - 1] != '\n') std::fputc('\n', stderr);
    if (debug_count < MAX_DEBUG_LINES) std::memcpy(debug_lines[debug_count++], text, len + 1);
}

int debug_line_count() { return debug_count; }

const char* debug_line_text(int i) { return i >= 0 && i < debug_count ? debug_lines[i] : ""; }

void flush_debug_lines() {
    if (can_draw() && valid_font(DEBUG_FONT)) {
        push_neutral_draw_state();  // the overlay ignores the game's blend and brightness
        int skip = TTF_FontLineSkip(fonts[DEBUG_FONT].face) + 2;
        for (int i = 0; i < debug_count; i++) {
            draw_lines(0, i * skip, 0xffffffu, DEBUG_FONT, DEFAULT_EDGE, debug_lines[i]);
        }
        pop_draw_state();
    }
    debug_count = 0;
}

// Converts with iconv (CP932, else SHIFT_JIS); a byte that does not convert
// becomes '?', and output that does not fit is cut at a character boundary.
const char* sjis_to_utf8(const char* sjis, char* out, int out_size) {
    if (out == nullptr || out_size <= 0) return out;
    out[0] = '\0';
    if (sjis == nullptr) return out;
    static iconv_t cd = reinterpret_cast<iconv_t>(-1);
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "SHIFT_JIS");
    char* in = const_cast<char*>(sjis);
    size_t in_left = std::strlen(sjis);
    char* o = out;
    size_t o_left = static_cast<size_t>(out_size) - 1;
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (in_left > 0 && o_left > 0) {
        if (cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &in, &in_left, &o, &o_left) != static_cast<size_t>(-1)) {
            break;
        }
        if (cd != reinterpret_cast<iconv_t>(-1) && errno == E2BIG) break;
        if (o_left == 0) break;
        bool ascii = static_cast<uint8_t>(*in) < 0x80;  // only reached without iconv or on a bad byte
        *o++ = ascii ? *in : '?';
        o_left--;
        in++;
        in_left--;
    }
    *o = '\0';
    return out;
}

}  // namespace platform
