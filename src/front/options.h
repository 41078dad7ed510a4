// Options screen: button assignment, volumes, save.
#pragma once

namespace front {

constexpr int OPTION_ITEM_COUNT = 7;

// Loads the option pictures (start-up).
void load_option_images();
// One frame of the options screen (SCENE_OPTIONS).
void run_options();

extern int option_cursor;  // 0..6, kept between visits
// Frames left of the message that the last save failed (0: none shown).
extern int save_failed_frames;

}  // namespace front
