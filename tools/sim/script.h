// Scripted input for the headless runner: lines "FROM[-TO] KEY..." hold the
// named keys on frames FROM..TO inclusive; '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct HeldRange {
    long from;
    long to;
    int scan_code;  // keyboard key, or -1 for a pad bit
    int pad_bit;    // 0..15, or -1 for a key
};

// Parses a script; on a bad line writes a message to error and returns false.
bool parse_input_script(const std::string& text, std::vector<HeldRange>* out, std::string* error);
// Keyboard bytes and pad mask held on a frame.
void input_for_frame(const std::vector<HeldRange>& ranges, long frame, uint8_t keys[256], uint32_t* pad);

}  // namespace sim
