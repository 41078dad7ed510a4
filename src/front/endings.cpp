// Endings placeholder: no record file or gallery yet; the special screen
// returns to the title at once.
#include "front/endings.h"

#include "app/game_state.h"

namespace front {

void load_ending_images() {}
void load_records() {}
void save_records() {}
void draw_ending_picture() {}
void run_special_screen() { app::flow.scene = app::SCENE_TITLE; }

}  // namespace front
