// Endings placeholder: no record file or gallery yet; the special screen
// returns to the title at once.
#include "front/endings.h"

#include "core/game_flow.h"

namespace front {

void load_ending_images() {}
void load_records() {}
void save_records() {}
void draw_ending_picture() {}
void run_special_screen() { core::flow.scene = core::SCENE_TITLE; }

}  // namespace front
