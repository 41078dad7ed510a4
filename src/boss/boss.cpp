// Boss placeholder: an arena has no boss yet, so a fight never ends by itself.
#include "boss/boss.h"

namespace boss {

namespace {
int lost = 0;  // boss_lost of the boss record
}  // namespace

void clear_boss() { lost = 0; }
void clear_boss_bullets() {}
void set_up_boss(int) { lost = 0; }
void update_boss() {}
int pattern_running() { return 0; }
void run_attack_pattern() {}
void break_boss_bullets() {}
void update_boss_bullets() {}
int boss_lost() { return lost; }
void set_boss_lost() { lost = 1; }
void draw_boss() {}
void draw_boss_bullets() {}
int boss_hit_points() { return 0; }
int boss_max_hit_points() { return 0; }
double boss_x() { return 0.0; }
double boss_y() { return 0.0; }
int boss_facing() { return 0; }
int boss_defeated() { return 0; }

}  // namespace boss
