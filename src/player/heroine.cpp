// Heroine placeholder: she is not built yet, so nothing moves and she never dies.
#include "player/heroine.h"

namespace player {

void load_heroine_images() {}
void reset_heroine_new_game() {}
void reset_heroine_new_stage() {}
void update_heroine() {}
void update_heroine_actions() {}
int heroine_dead() { return 0; }
double heroine_x() { return 0.0; }
double heroine_y() { return 0.0; }

}  // namespace player
