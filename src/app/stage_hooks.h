// Per-stage hooks: seven tables of five operations indexed by stage_index,
// and the stage switch that moves the respawn point and opens the gates.
#pragma once

namespace app {

constexpr int STAGE_COUNT = 5;

using StageHook = void (*)();
using DoneTest = int (*)();

// STAGE_COUNT rows each, checked where they are defined.
extern const StageHook load_stage_images[];
extern const StageHook start_stage[];
extern const StageHook set_up_boss_arena[];
extern const StageHook stage_frame_hook[];
// The arena hooks and end tests live in boss_hooks.cpp.
extern const StageHook boss_frame_hook[];
extern const DoneTest boss_done_test[];

// Turns the switch on when the anchor head or the action box touches it.
void stage_switch_test();
// Makes a switched-on switch take effect after 20 frames; 1 on that frame.
int stage_switch_step();

}  // namespace app
