// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause menu over a frozen picture of the screen.
#pragma once

namespace front {

// Pause handling, once per frame after the sounds (main loop step 7).
void pause_step();
// Opens the pause on the next pause step as Start would (the window lost
// the focus); forgotten when that step is not in stage play or a fight.
void request_pause();
// The window is being closed: in stage play or a fight (or paused in one)
// the pause opens asking whether to quit, and true is returned; elsewhere
// nothing of a run is lost and false says to quit now.
bool ask_before_quitting();

enum QuestionResult : int { QUESTION_OPEN, QUESTION_STAYED, QUESTION_WENT };
// One frame of the question whether to quit a run outside play (a story,
// a card), over what is on screen: draws it, moves its cursor (the first
// answer keeps playing) and tells what was answered.
QuestionResult run_quit_question(int* answer);

}  // namespace front
