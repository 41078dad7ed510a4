// Screen shake offsets added to every world-space draw.
#pragma once

namespace effects {

extern int shake_x;
extern int shake_y;

// Starts a shake of the given strength and length unless one runs.
void start_screen_shake(int strength, int frames);
// Advances the running shake (once per frame by the effect update).
void update_screen_shake();

}  // namespace effects
