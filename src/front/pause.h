// Pause menu over a frozen picture of the screen.
#pragma once

namespace front {

// Pause handling, once per frame after the sounds (main loop step 7).
void pause_step();
// Draws a text menu under a veil and moves its cursor (Up, then Down).
void draw_text_menu(const char* title, const char* const* items, int count, int* cursor);

}  // namespace front
