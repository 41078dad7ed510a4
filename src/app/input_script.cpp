// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input scripts: parsing for the headless runner and replays, writing for
// recordings.
#include "app/input_script.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// A script word and the index it sets in the 256-byte keyboard array; its position in KEY_NAMES is
// also its bit in a recorder's run_keys, so the table can hold at most 32 entries.
struct KeyName {
    const char* name;
    int scan_code;
};

// The keys a script can name; a recording writes them in this order.
constexpr KeyName KEY_NAMES[] = {
    {"left", 0xCB}, {"right", 0xCD}, {"up", 0xC8},     {"down", 0xD0},   {"z", 0x2C},
    {"x", 0x2D},    {"space", 0x39}, {"escape", 0x01}, {"lshift", 0x2A},
    {"tab", 0x0F},  {"return", 0x1C},  // the options screen's keyboard page
};

// Fills r with the key or pad bit a name stands for; false if unknown.
bool lookup_key(const std::string& name, HeldRange* r) {
    // Named keys are tried first with an exact, case-sensitive match, and each match clears
    // pad_bit so a reused range keeps no pad bit from an earlier word.
    for (const KeyName& k : KEY_NAMES) {
        if (name == k.name) {
            r->scan_code = k.scan_code;
            r->pad_bit = -1;
            return true;
        }
    }
    // "pad3" reads 3 and sets pad bit 3; "pad" alone fails the size test, "pad3x" fails because
    // end stops at 'x', and "pad16" is out of range.
    if (name.size() > 3 && name.compare(0, 3, "pad") == 0) {
        char* end = nullptr;
        const long bit = std::strtol(name.c_str() + 3, &end, 10);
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
    // end still at the start means no digits were read.
    if (end == word.c_str() || *from < 0) return false;
    if (*end == '\0') {
        *to = *from;
        return true;
    }
    if (*end != '-') return false;
    const char* rest = end + 1;
    *to = std::strtol(rest, &end, 10);
    // Rejects a reversed range such as "30-12", a missing end such as "5-", and trailing text such
    // as "5-9x".
    return end != rest && *end == '\0' && *to >= *from;
}

}  // namespace

// Appends to out without clearing it, and stops at the first bad line, so out may already hold
// ranges from earlier lines when false is returned.
bool parse_input_script(const std::string& text, std::vector<HeldRange>* out, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    // Counts every line, blank or comment-only too, so messages name the line as it stands in the
    // text.
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        // One range is filled per line; "5-9 left pad2" pushes two copies with frames 5..9, one
        // with scan code 0xCB and one with pad bit 2.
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

void input_for_frame(const std::vector<HeldRange>& ranges, long frame, uint8_t keys[256], uint32_t* pad) {
    // Clears first, then ORs in every range covering the frame inclusively, so overlapping ranges
    // simply add up.
    std::memset(keys, 0, 256);
    *pad = 0;
    for (const HeldRange& r : ranges) {
        if (frame < r.from || frame > r.to) continue;
        if (r.scan_code >= 0) keys[r.scan_code] = 1;
        if (r.pad_bit >= 0) *pad |= 1u << r.pad_bit;
    }
}

bool read_input_script(const char* path, std::vector<HeldRange>* out, std::string* error) {
    // Binary mode keeps any '\r' at line ends, which the word reads drop as whitespace.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::string("cannot read ") + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (parse_input_script(text.str(), out, error)) return true;
    *error = std::string(path) + ": " + *error;
    return false;
}

long last_scripted_frame(const std::vector<HeldRange>& ranges) {
    long last = -1;
    for (const HeldRange& r : ranges) last = r.to > last ? r.to : last;
    return last;
}

namespace {

// Writes the current run as one line, unless nothing was held.
void flush_run(InputRecorder* r, long end_frame) {
    // Frames with nothing held write no line, since a frame no line covers reads as nothing held.
    if (r->run_keys == 0 && r->run_pad == 0) return;
    // end_frame is exclusive: a run from 10 ending at 15 writes "10-14", one from 10 ending at 11
    // writes "10".
    if (end_frame - 1 > r->run_start) {
        std::fprintf(r->file, "%ld-%ld", r->run_start, end_frame - 1);
    } else {
        std::fprintf(r->file, "%ld", r->run_start);
    }
    // Keys are written in table order, then pad bits, with the same words lookup_key reads back.
    for (int i = 0; i < static_cast<int>(sizeof KEY_NAMES / sizeof KEY_NAMES[0]); ++i) {
        if (r->run_keys & (1u << i)) std::fprintf(r->file, " %s", KEY_NAMES[i].name);
    }
    for (int b = 0; b < 16; ++b) {
        if (r->run_pad & (1u << b)) std::fprintf(r->file, " pad%d", b);
    }
    std::fputc('\n', r->file);
}

}  // namespace

bool open_recording(InputRecorder* r, const char* path) {
    *r = InputRecorder{};
    r->file = std::fopen(path, "w");
    if (r->file == nullptr) return false;
    // The header starts with '#', so parsing the recording skips it.
    std::fprintf(r->file, "# Recorded by quellmark --record: FROM[-TO] KEY..., frame 0 is the first update\n");
    return true;
}

void record_frame(InputRecorder* r, long frame, const uint8_t keys[256], uint32_t pad) {
    if (r->file == nullptr) return;
    uint32_t held = 0;
    for (int i = 0; i < static_cast<int>(sizeof KEY_NAMES / sizeof KEY_NAMES[0]); ++i) {
        // Only a byte of exactly 1 counts as held.
        if (keys[KEY_NAMES[i].scan_code] == 1) held |= 1u << i;
    }
    // Keeps the 16 bits that flush_run writes and lookup_key accepts.
    pad &= 0xFFFFu;
    // Frame 0 always opens the first run without flushing, as no run exists yet; any later change
    // closes the old run at this frame.
    if (frame == 0 || held != r->run_keys || pad != r->run_pad) {
        if (frame > 0) flush_run(r, frame);
        r->run_start = frame;
        r->run_keys = held;
        r->run_pad = pad;
    }
}

// frames is the exclusive end of the last run: with 100 frames and a run from 90, "90-99" is
// written; with 0 frames nothing is.
bool close_recording(InputRecorder* r, long frames) {
    if (r->file == nullptr) return true;
    if (frames > 0) flush_run(r, frames);
    // The error flag is read before fclose, after which the stream can no longer be asked.
    const bool ok = std::ferror(r->file) == 0;
    const bool closed = std::fclose(r->file) == 0;
    r->file = nullptr;
    return ok && closed;
}

}  // namespace app
