// The heroine: her record, movement and state machine.
#pragma once

namespace player {

// Loads the heroine's pictures and the heads-up display pictures (start-up).
void load_heroine_images();
// New-game reset of the heroine, her sparks and her action.
void reset_heroine_new_game();
// Stage-start reset of the heroine, her sparks, her action, effects and emitters.
void reset_heroine_new_stage();
// One frame of the heroine (stage and boss play).
void update_heroine();
// One frame of her current action.
void update_heroine_actions();
// Her position in the world.
double heroine_x();
double heroine_y();
// 1 while the heroine is dying.
int heroine_dead();

}  // namespace player
