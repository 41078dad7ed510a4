// Enemy placeholder: no placements are read yet, so a stage has no enemies.
#include "world/enemies.h"

namespace world {

void load_enemy_images() {}
void clear_enemy_placements() {}
void clear_enemy_slots() {}
void load_enemy_placements(int, int) {}
void activate_enemies() {}
void apply_hits_to_enemies() {}
void move_enemies() {}
void move_enemy_shapes() {}
void check_enemy_defeat() {}
void draw_enemies() {}

}  // namespace world
