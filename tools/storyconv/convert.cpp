// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The story converter's reader (see convert.h): pages, rows and characters
// of a UTF-8 script checked and written as the game's Shift-JIS records.
#include "convert.h"

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace storyconv {

namespace {

constexpr int MAX_ROWS = 5;
constexpr int TEXT_AREA_WIDTH = 830;  // x 85 to 915 on the 1000-pixel screen
constexpr int EDGE_PIXELS = 2;        // the text's dark edge on either side
constexpr int MAX_TEXT_BYTES = 255;   // the page-end letter included
constexpr int MAX_POSITION = 9999;    // four digits
constexpr int MAX_RECORDS = 127;      // the store keeps one more for its end marker
constexpr char PAGE_END = 'C';        // closes the last row of a page

// One byte an English row may hold: printable ASCII, except the two bytes
// Shift-JIS reads as other signs (yen and overline).
bool plain_letter(Language language, const std::string& sj) {
    if (language != Language::ENGLISH || sj.size() != 1) return false;
    const unsigned char b = static_cast<unsigned char>(sj[0]);
    return b >= 0x20 && b <= 0x7E && b != '\\' && b != '~';
}

struct Character {
    const char* name;
    std::vector<const char*> expressions;  // in picture order
};
const Character CAST[] = {
    {"hesk", {"calm", "determined", "surprised", "hurt", "smiling"}},
    {"bolm", {"calm"}},
    {"wisk", {"calm"}},
    {"tarr", {"proud", "gentle"}},
    {"jossa", {"smug", "fierce", "grin"}},
    {"mirt", {"cool", "smile"}},
    {"quo", {"masked", "unmasked"}},
};
constexpr int CAST_COUNT = sizeof CAST / sizeof CAST[0];
constexpr int DEFAULT_X[2] = {230, 770};
constexpr int DEFAULT_Y = 310;

struct Slot {
    int character = 0;
    int shown = 0;
    int expression = 0;
    int x = 0, y = 0;
};

std::string source_name;
int source_line = 0;

[[noreturn]] void fail(const std::string& what) { throw Failure{source_name + ":" + std::to_string(source_line) + ": error: " + what}; }

int find_character(const std::string& name) {
    for (int i = 0; i < CAST_COUNT; ++i)
        if (name == CAST[i].name) return i;
    fail("unknown character \"" + name + "\"");
}

int find_expression(int character, const std::string& name) {
    const auto& list = CAST[character].expressions;
    for (size_t i = 0; i < list.size(); ++i)
        if (name == list[i]) return static_cast<int>(i);
    fail("character " + std::string(CAST[character].name) + " has no expression \"" + name + "\"");
}

int parse_position(const std::string& s) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < 0 || v > MAX_POSITION)
        fail("position \"" + s + "\" out of range 0.." + std::to_string(MAX_POSITION));
    return static_cast<int>(v);
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Converts with iconv; false when a character has no code in the target.
bool convert(iconv_t cd, const std::string& in, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[16];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    out.clear();
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, dst);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
}

// Splits a UTF-8 row into its characters (one string each).
std::vector<std::string> characters(const std::string& row) {
    std::vector<std::string> out;
    for (size_t i = 0; i < row.size();) {
        const unsigned char b = static_cast<unsigned char>(row[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        out.push_back(row.substr(i, n));
        i += n;
    }
    return out;
}

struct Script {
    int background = 0;
    Slot slot[2];
    int speaker = -1;  // slot lit on this page, -1 nobody
    int rows_on_page = 0;
    bool in_page = false;
    std::string out;
    int records = 0;
    std::string pending;  // the last row of the page, written once the page ends
    int pending_line = 0;  // its source line, the record's label

    void flush(bool page_end) {
        if (pending.empty() && !page_end) return;
        std::ostringstream rec;
        rec << source_name.substr(source_name.find_last_of('/') + 1) << ':' << pending_line << ',' << background;
        for (int i = 0; i < 2; ++i) {
            const Slot& s = slot[i];
            rec << ',' << s.character << ',' << s.shown << ',' << (speaker == i ? 1 : 0) << ',' << s.expression << ','
                << s.x << ',' << s.y;
        }
        rec << ',' << pending;
        if (page_end) rec << PAGE_END;
        out += rec.str() + "\n";
        pending.clear();
        if (++records > MAX_RECORDS) fail("more than " + std::to_string(MAX_RECORDS) + " rows in one script");
    }
};

void directive(Script& sc, const std::vector<std::string>& w) {
    if (w[0] == "background") {
        if (w.size() != 2 || (w[1] != "sky" && w[1] != "curtain")) fail("background is sky or curtain");
        sc.background = w[1] == "sky" ? 0 : 1;
        return;
    }
    const int side = w[0] == "left" ? 0 : 1;
    if (w.size() != 2 && w.size() != 4) fail(w[0] + " takes a name and an optional x y");
    Slot& s = sc.slot[side];
    if (w[1] == "-") {
        s = Slot{};
        return;
    }
    s.character = find_character(w[1]);
    s.shown = 1;
    s.expression = 0;
    s.x = w.size() == 4 ? parse_position(w[2]) : DEFAULT_X[side];
    s.y = w.size() == 4 ? parse_position(w[3]) : DEFAULT_Y;
}

// "NAME [EXPRESSION]:" or "-:": the speaker of a new page.
void speaker_line(Script& sc, const std::string& line) {
    const auto w = words(line.substr(0, line.size() - 1));
    sc.speaker = -1;
    if (w.size() == 1 && w[0] == "-") return;
    if (w.empty() || w.size() > 2) fail("a speaker line is NAME [EXPRESSION]:");
    const int character = find_character(w[0]);
    for (int i = 0; i < 2; ++i) {
        if (sc.slot[i].shown && sc.slot[i].character == character) sc.speaker = i;
    }
    if (sc.speaker < 0) fail(w[0] + " speaks but is not placed left or right");
    if (w.size() == 2) sc.slot[sc.speaker].expression = find_expression(character, w[1]);
}

void end_page(Script& sc) {
    if (!sc.in_page) return;
    if (sc.rows_on_page == 0) fail("page has no rows");
    sc.flush(true);
    sc.in_page = false;
}

}  // namespace

// The game's font: fontconfig's match for the family the platform gives the
// story text, as the game looks it up.
std::string game_font_file() {
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(GAME_FONT_FAMILY));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strcmp(reinterpret_cast<char*>(family), GAME_FONT_FAMILY) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<char*>(path);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

Converter::Converter(const std::string& font_file, Language lang)
    : to_sjis(iconv_open("CP932", "UTF-8")), to_utf32(iconv_open("UTF-32LE", "UTF-8")), font(font_file), language(lang) {
    if (to_sjis == reinterpret_cast<iconv_t>(-1) || to_utf32 == reinterpret_cast<iconv_t>(-1))
        throw Failure{"error: iconv cannot convert UTF-8 to Shift-JIS"};
}

Converter::~Converter() {
    if (to_sjis != reinterpret_cast<iconv_t>(-1)) iconv_close(to_sjis);
    if (to_utf32 != reinterpret_cast<iconv_t>(-1)) iconv_close(to_utf32);
}

// The row in Shift-JIS, every character checked.
std::string Converter::row(const std::string& utf8) {
    std::string out;
    int width = 2 * EDGE_PIXELS;
    for (const std::string& ch : characters(utf8)) {
        std::string sj, u32;
        if (!convert(to_sjis, ch, sj) || sj.empty()) fail("\"" + ch + "\" has no Shift-JIS code");
        if (sj.size() != 2 && !plain_letter(language, sj)) {
            fail(language == Language::ENGLISH ? "\"" + ch + "\" is not a plain letter or sign"
                                               : "\"" + ch + "\" is half-width; write it full-width");
        }
        if (!convert(to_utf32, ch, u32) || u32.size() != 4) fail("\"" + ch + "\" is not valid UTF-8");
        char32_t cp = 0;
        for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>(u32[i]);
        const int adv = font.advance(cp);
        if (adv < 0) fail("\"" + ch + "\" has no glyph in the game's font");
        width += adv;
        out += sj;
    }
    // The game ends a page at a C that closes a row's text: an English row
    // that happens to end with the letter keeps it with a trailing space.
    if (!out.empty() && out.back() == PAGE_END) out += ' ';
    if (width > TEXT_AREA_WIDTH)
        fail("row is " + std::to_string(width) + " pixels wide; the text area holds " + std::to_string(TEXT_AREA_WIDTH));
    if (out.size() + 1 > MAX_TEXT_BYTES) fail("row is longer than " + std::to_string(MAX_TEXT_BYTES - 1) + " bytes");
    return out;
}

std::string convert_script(std::istream& in, const std::string& name, Converter& conv) {
    source_name = name;
    source_line = 0;
    Script sc;
    int page_line = 0;
    for (std::string line; std::getline(in, line);) {
        ++source_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (source_line == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        // Blank: no words, whatever white space it holds (as words() splits).
        const bool blank = line.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
        if (blank) {
            const int keep = source_line;
            source_line = page_line;
            end_page(sc);
            source_line = keep;
            continue;
        }
        if (!sc.in_page) {
            if (line[0] == '#') continue;  // a comment; inside a page the line is a row
            const auto w = words(line);
            if (w[0] == "background" || w[0] == "left" || w[0] == "right") {
                directive(sc, w);
                continue;
            }
            if (line.back() != ':') fail("a page starts with a speaker line (NAME [EXPRESSION]: or -:)");
            speaker_line(sc, line);
            sc.in_page = true;
            sc.rows_on_page = 0;
            page_line = source_line;
            continue;
        }
        if (++sc.rows_on_page > MAX_ROWS) fail("page has more than " + std::to_string(MAX_ROWS) + " rows");
        sc.flush(false);
        sc.pending = conv.row(line);
        sc.pending_line = source_line;
        page_line = source_line;
    }
    end_page(sc);
    if (sc.records == 0) fail("script has no page");
    return sc.out;
}

}  // namespace storyconv
