// Boss placeholder: an arena has no boss yet, so a fight never ends by itself.
#include "boss/boss.h"

namespace boss {

void clear_boss() {}
void clear_boss_bullets() {}
void set_up_boss(int) {}
void update_boss() {}
int pattern_running() { return 0; }
void run_attack_pattern() {}
void break_boss_bullets() {}
void update_boss_bullets() {}
int boss_lost() { return 0; }

}  // namespace boss
