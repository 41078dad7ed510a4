// Enemy placements and the enemies themselves.
#pragma once

namespace world {

// Loads the fairy pictures (start-up).
void load_enemy_images();
// Marks all placement records free (every field -1).
void clear_enemy_placements();
// Clears all enemy slots.
void clear_enemy_slots();
// Reads "dat/csv/honban/stage<s>-<phase>.pat".
void load_enemy_placements(int stage, int phase);
// Brings placed enemies to life near the heroine.
void activate_enemies();
void apply_hits_to_enemies();
void move_enemies();
void move_enemy_shapes();
void check_enemy_defeat();
void draw_enemies();

}  // namespace world
