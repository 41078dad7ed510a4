// Effect placeholder: no effect pool yet.
#include "effects/effects.h"

namespace effects {

void load_effect_images() {}
void draw_curtain() {}
void update_effects_and_emitters() {}
void start_intro_emitter() {}
void spawn_result_caption() {}

}  // namespace effects
