// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window during a run outside play (a story, a card, a fade):
// the game stops where it is and asks whether to quit. (In play and in the
// pause, the pause itself asks.)
#pragma once

namespace app {

struct QuitQuestion {
    bool open;
    int answer;    // the question's cursor
    int snapshot;  // the stopped frame, -1 before the first question
};

// Opens the question when a run is under way and no question is open
// already; false means quit now (nothing to lose, or asked twice).
bool open_quit_question(QuitQuestion* q);
// One pass while it is open: reads the input, draws the stopped frame and
// the question. True when the answer is to quit.
bool quit_question_step(QuitQuestion* q);

}  // namespace app
