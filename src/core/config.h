// The configuration file: key assignments and the two volume steps.
#pragma once

namespace core {

// Key assignments, pad-bit indexes in file order.
struct KeyAssignments {
    int down, left, right, up, attack, jump, anchor, start, bomb;
};

struct Config {
    KeyAssignments live;     // what input and the game read
    KeyAssignments working;  // the options screen's copy (attack, jump, anchor, start, bomb)
    int music_step;          // 0..4
    int effect_step;         // 0..4
};

extern Config config;

constexpr const char* CONFIG_PATH = "dat/config/config.cfg";

// Reads the configuration file (start-up); "readError" on standard output when missing.
void load_config();
// Writes the live values, crash-safe.
void save_config();

}  // namespace core
