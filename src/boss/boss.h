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
// The current boss fight was lost.
int boss_lost();

}  // namespace boss
