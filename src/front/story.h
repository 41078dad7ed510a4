// Story scenes: scripts with portraits and typed text.
#pragma once

namespace front {

// Loads the story pictures (start-up).
void load_story_images();
// Reads script "dat/adv/<a>_<b>.str" for the next story scene.
void load_story_script(int a, int b);
// One frame of the running story; writes next_scene when it ends.
void run_story(int next_scene);

}  // namespace front
