// The effect pool and its emitters.
#pragma once

namespace effects {

// Loads the effect pictures (start-up), the curtain among them.
void load_effect_images();
// Draws the stage-clear curtain over the whole screen.
void draw_curtain();
// One frame of every effect and emitter.
void update_effects_and_emitters();
// Shows the stage's intro pictures (first frame of stage play).
void start_intro_emitter();
// The win or lose caption of a finished boss fight.
void spawn_result_caption();

}  // namespace effects
