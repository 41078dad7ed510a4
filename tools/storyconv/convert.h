// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The story converter's reader: a UTF-8 story script (content/story/) to
// the game's Shift-JIS records. Used by qm-storyconv and its fuzz target.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <istream>
#include <string>

namespace storyconv {

// A fault in the script (or in the set-up), with the file and line when it has them.
struct Failure {
    std::string message;
};

constexpr const char* GAME_FONT_FAMILY = "IPAPGothic";  // what the game's story font resolves to

// The file of the font the game draws story text with (fontconfig's match
// for GAME_FONT_FAMILY); "" when it is not installed.
std::string game_font_file();

// The story font at the size the game draws it.
class Font {
public:
    static constexpr int PIXELS = 30;
    explicit Font(const std::string& file) {
        if (FT_Init_FreeType(&lib_) != 0 || FT_New_Face(lib_, file.c_str(), 0, &face_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, PIXELS) != 0)
            throw Failure{"error: cannot open the game's font " + file};
    }
    ~Font() {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (lib_ != nullptr) FT_Done_FreeType(lib_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // Advance in pixels, or -1 when the font has no glyph for the code point.
    int advance(char32_t cp) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, cp);
        if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT) != 0) return -1;
        return static_cast<int>((face_->glyph->advance.x + 32) >> 6);
    }

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// The language of a script: Japanese rows are written full-width; English
// rows in plain letters (printable ASCII) and the few signs the face and
// Shift-JIS share, such as curly quotes.
enum class Language { JAPANESE, ENGLISH };

// The font and the conversions of one run.
struct Converter {
    iconv_t to_sjis;
    iconv_t to_utf32;
    Font font;
    Language language;
    Converter(const std::string& font_file, Language lang);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // The row in Shift-JIS, every character checked; throws Failure.
    std::string row(const std::string& utf8);
};

// Converts the script read from `in`; `name` is the path its messages and
// record labels give. The records, or a Failure at the first fault.
std::string convert_script(std::istream& in, const std::string& name, Converter& conv);

}  // namespace storyconv
