// Story runner placeholder: no script is read yet, so a story ends at once,
// as a story whose script is missing does.
#include "front/story.h"

#include "core/game_flow.h"

namespace front {

void load_story_images() {}
void load_story_script(int, int) {}
void run_story(int next_scene) { core::flow.scene = next_scene; }

}  // namespace front
