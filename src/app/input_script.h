// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input scripts, the format of the headless runner's --input and of the
// game's --record and --replay: lines "FROM[-TO] KEY..." hold the named
// keys on frames FROM..TO inclusive; '#' starts a comment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

struct HeldRange {
    long from;
    long to;
    int scan_code;  // keyboard key, or -1 for a pad bit
    int pad_bit;    // 0..15, or -1 for a key
};

// Parses a script; on a bad line writes a message to error and returns false.
bool parse_input_script(const std::string& text, std::vector<HeldRange>* out, std::string* error);
// Reads and parses a script file; false with a message ("cannot read ...",
// or the line at fault) in error.
bool read_input_script(const char* path, std::vector<HeldRange>* out, std::string* error);
// Keyboard bytes and pad mask held on a frame.
void input_for_frame(const std::vector<HeldRange>& ranges, long frame, uint8_t keys[256], uint32_t* pad);
// The last frame any range holds a key, or -1 for an empty script.
long last_scripted_frame(const std::vector<HeldRange>& ranges);

// Writes held input frame by frame as a script, one line per run of frames
// with the same keys.
struct InputRecorder {
    std::FILE* file;
    long run_start;   // first frame of the current run
    uint32_t run_keys;  // bit i: script key i held in the current run
    uint32_t run_pad;   // pad mask of the current run
};

// Opens the file and writes a comment header. False when it cannot be written.
bool open_recording(InputRecorder* recorder, const char* path);
// Adds a frame: the keyboard bytes (only the script's named keys count) and
// the pad mask. Frames must come in order from 0.
void record_frame(InputRecorder* recorder, long frame, const uint8_t keys[256], uint32_t pad);
// Writes the last run and closes the file. False on a write error.
bool close_recording(InputRecorder* recorder, long frames);

}  // namespace app
