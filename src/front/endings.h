// Endings, the record file and the special screen.
#pragma once

namespace front {

constexpr const char* RECORD_PATH = "dat/el/l0.lst";

// Loads the special-screen and ending pictures (start-up).
void load_ending_images();
// Reads the endings seen (start-up).
void load_records();
// Writes the endings seen (when an ending is reached).
void save_records();
// Draws the large picture of the current ending (SCENE_ENDING_PICTURE).
void draw_ending_picture();
// One frame of the special screen (SCENE_SPECIAL).
void run_special_screen();

}  // namespace front
