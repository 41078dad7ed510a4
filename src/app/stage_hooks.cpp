// Per-stage hook tables (placeholder entries until the stage set-up lands).
#include "app/stage_hooks.h"

namespace app {

namespace {
void nothing() {}
int not_done() { return 0; }
}  // namespace

const StageHook load_stage_images[STAGE_COUNT] = {nothing, nothing, nothing, nothing, nothing};
const StageHook start_stage[STAGE_COUNT] = {nothing, nothing, nothing, nothing, nothing};
const StageHook set_up_boss_arena[STAGE_COUNT] = {nothing, nothing, nothing, nothing, nothing};
const StageHook stage_frame_hook[STAGE_COUNT] = {nothing, nothing, nothing, nothing, nothing};
const StageHook boss_frame_hook[STAGE_COUNT] = {nothing, nothing, nothing, nothing, nothing};
const DoneTest boss_done_test[STAGE_COUNT] = {not_done, not_done, not_done, not_done, not_done};

void stage_switch_test() {}
int stage_switch_step() { return 0; }

}  // namespace app
