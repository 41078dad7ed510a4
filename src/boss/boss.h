// The boss record, its attack patterns and its bullets.
#pragma once

namespace boss {

// Clears the boss record (this clears boss_lost).
void clear_boss();
// Clears the boss bullet block.
void clear_boss_bullets();
// Places the stage's boss for a fight.
void set_up_boss(int stage);
void update_boss();
// 1 while an attack pattern runs; run_attack_pattern advances it one frame.
int pattern_running();
void run_attack_pattern();
void break_boss_bullets();
void update_boss_bullets();
void draw_boss();
void draw_boss_bullets();
// The boss's hit points and their maximum (for the gauge).
int boss_hit_points();
int boss_max_hit_points();
// The current boss fight was lost.
int boss_lost();
// Marks the current boss fight lost (the heroine's last life is gone).
void set_boss_lost();
// The boss's position, its facing flag (1 facing right) and whether it is
// BOSS_DEFEATED (1) or not (0), for the effects.
double boss_x();
double boss_y();
int boss_facing();
int boss_defeated();

}  // namespace boss
