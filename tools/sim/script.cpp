// Scripted input for the headless runner.
#include "script.h"

#include <cstring>
#include <sstream>

namespace sim {

namespace {

// Pairs a word a script may use with the keyboard byte it sets in the keys array.
struct KeyName {
    const char* name;
    int scan_code;
};

constexpr KeyName KEY_NAMES[] = {
    {"left", 0xCB}, {"right", 0xCD}, {"up", 0xC8},     {"down", 0xD0},   {"z", 0x2C},
    {"x", 0x2D},    {"space", 0x39}, {"escape", 0x01}, {"lshift", 0x2A},
};

// Fills r with the key or pad bit a name stands for; false if unknown.
bool lookup_key(const std::string& name, HeldRange* r) {
    // An exact, case-sensitive match against the table is tried first, so a listed name never
    // falls through to the pad form.
    for (const KeyName& k : KEY_NAMES) {
        if (name == k.name) {
            r->scan_code = k.scan_code;
            r->pad_bit = -1;
            return true;
        }
    }
    // The pad form is "pad" then a number, e.g. "pad3" sets pad bit 3 with no key; size above 3
    // rejects "pad" alone.
    if (name.size() > 3 && name.compare(0, 3, "pad") == 0) {
        char* end = nullptr;
        const long bit = std::strtol(name.c_str() + 3, &end, 10);
        // Trailing text after the digits, as in "pad3x", fails, and the range 0..15 keeps the
        // later shift inside the 32-bit mask.
        if (*end == '\0' && bit >= 0 && bit < 16) {
            r->scan_code = -1;
            r->pad_bit = static_cast<int>(bit);
            return true;
        }
    }
    return false;
}

// Reads "FROM" or "FROM-TO".
bool parse_frames(const std::string& word, long* from, long* to) {
    char* end = nullptr;
    *from = std::strtol(word.c_str(), &end, 10);
    // No digits at all leaves end at the start and fails; a negative start frame fails too.
    if (end == word.c_str() || *from < 0) return false;
    // "12" alone means frame 12 only, so from and to are both 12.
    if (*end == '\0') {
        *to = *from;
        return true;
    }
    if (*end != '-') return false;
    const char* rest = end + 1;
    *to = std::strtol(rest, &end, 10);
    // "10-20" gives 10..20; "20-10" and "10-" both fail.
    return end != rest && *end == '\0' && *to >= *from;
}

}  // namespace

// Results are appended to out, which is not cleared; after an error, entries from earlier lines
// stay in it. Line numbers count from 1 and include blank and comment lines, so messages match the
// file.
bool parse_input_script(const std::string& text, std::vector<HeldRange>* out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        // Everything from '#' is dropped, so "5 z # jump" holds z, and a line that is only a
        // comment is skipped like a blank one.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        // One range is reused for every key on the line; lookup_key overwrites both scan_code and
        // pad_bit, so "0-59 left z" pushes two entries sharing 0..59.
        HeldRange range{};
        if (!parse_frames(word, &range.from, &range.to)) {
            *error = "line " + std::to_string(number) + ": bad frame range '" + word + "'";
            return false;
        }
        bool any = false;
        while (words >> word) {
            if (!lookup_key(word, &range)) {
                *error = "line " + std::to_string(number) + ": unknown key '" + word + "'";
                return false;
            }
            out->push_back(range);
            any = true;
        }
        if (!any) {
            *error = "line " + std::to_string(number) + ": no keys";
            return false;
        }
    }
    return true;
}

// Keys and pad are cleared and rebuilt on each call, and overlapping ranges simply combine: on
// frame 30, "0-59 left" and "30 pad2" give the left key held and a pad of 4.
void input_for_frame(const std::vector<HeldRange>& ranges, long frame, uint8_t keys[256], uint32_t* pad) {
    std::memset(keys, 0, 256);
    *pad = 0;
    for (const HeldRange& r : ranges) {
        // Both ends are inclusive.
        if (frame < r.from || frame > r.to) continue;
        if (r.scan_code >= 0) keys[r.scan_code] = 1;
        if (r.pad_bit >= 0) *pad |= 1u << r.pad_bit;
    }
}

}  // namespace sim
