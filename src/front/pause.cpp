// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause menu: Start freezes stage play or a boss fight over a captured
// picture of the screen, with a menu on a panel under a dark veil; leaving
// the run from it asks first.
#include "platform/state.h"
#include "core/sounds.h"
#include "front/pause.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "core/shared_images.h"
#include "audio/audio.h"
#include "boss/bullets.h"
#include "front/menu_cursor.h"
#include "front/panel_menu.h"
#include "platform/platform.h"
#include "player/heroine.h"

namespace front {

namespace {

// What the pause asks before it throws the run away.
enum Question : int {
    QUESTION_NONE,
    QUESTION_TITLE,  // back to the title
    QUESTION_QUIT,   // quit the game (the menu, or closing the window)
};

// The pause menu's rows, top to bottom.
enum PauseRow : int { ROW_RESUME, ROW_TITLE, ROW_QUIT, PAUSE_ROW_COUNT };
constexpr core::Words PAUSE_HEADING = {"一時停止", "Paused"};
constexpr core::Words PAUSE_ROWS[PAUSE_ROW_COUNT] = {
    {"ゲームに戻る", "Resume"},           // ROW_RESUME
    {"タイトルへ戻る", "Back to title"},  // ROW_TITLE
    {"終了する", "Quit game"},            // ROW_QUIT
};
constexpr core::Words RESUME = {"ゲームに戻る", "resume"};
constexpr PanelMenu PAUSE_MENU = {&PAUSE_HEADING, nullptr, PAUSE_ROWS, PAUSE_ROW_COUNT, &RESUME};

// The answers to a question: staying is first, so a stray Attack loses nothing.
enum Answer : int { ANSWER_STAY, ANSWER_GO, ANSWER_COUNT };
constexpr core::Words LOST_NOTE = {"このステージの進み具合は失われます", "Progress in this stage will be lost"};
constexpr core::Words TITLE_HEADING = {"タイトルへ戻りますか？", "Back to the title?"};
constexpr core::Words TITLE_ANSWERS[ANSWER_COUNT] = {{"ゲームを続ける", "Keep playing"},
                                                     {"タイトルへ戻る", "Back to title"}};
constexpr core::Words QUIT_HEADING = {"ゲームを終了しますか？", "Quit the game?"};
constexpr core::Words QUIT_ANSWERS[ANSWER_COUNT] = {{"ゲームを続ける", "Keep playing"}, {"終了する", "Quit"}};
constexpr core::Words KEEP_PLAYING = {"続ける", "keep playing"};
constexpr core::Words RUN_LOST_NOTE = {"ここまでの進み具合は失われます", "Progress in this run will be lost"};
constexpr PanelMenu RUN_QUIT_MENU = {&QUIT_HEADING, &RUN_LOST_NOTE, QUIT_ANSWERS, ANSWER_COUNT, &KEEP_PLAYING};
constexpr PanelMenu QUESTION_MENUS[] = {
    {nullptr, nullptr, nullptr, 0, nullptr},                                  // QUESTION_NONE
    {&TITLE_HEADING, &LOST_NOTE, TITLE_ANSWERS, ANSWER_COUNT, &KEEP_PLAYING},  // QUESTION_TITLE
    {&QUIT_HEADING, &LOST_NOTE, QUIT_ANSWERS, ANSWER_COUNT, &KEEP_PLAYING},    // QUESTION_QUIT
};

int stage_cursor = 0;
int boss_cursor = 0;
bool pause_requested = false;

// The open question and its cursor, and whether the pause was asked for by
// closing the window (it then opens even while the heroine dies).
struct PauseQuestion {
    int question;  // a Question
    int answer;    // an Answer
    bool from_close;
};
PauseQuestion asked;

// Captures the frame drawn so far; the previous snapshot is released first.
void take_snapshot() {
    platform::delete_image(core::flow.pause_snapshot);
    core::flow.pause_snapshot = platform::make_blank_image(platform::SCREEN_W, platform::SCREEN_H);
    platform::capture_screen(0, 0, platform::SCREEN_W, platform::SCREEN_H, core::flow.pause_snapshot);
}

void leave_for_title() {
    boss::clear_boss_bullet_block();
    core::music_state = core::MUSIC_WAIT_FOR_LOGO;
    core::flow.scene = core::SCENE_NEW_GAME;
}

void leave_game() {
    core::flow.scene_frame = 0;
    core::flow.scene = core::SCENE_QUIT;
}

// One frame of a question: the cursor moves, Attack answers, the way back stays.
QuestionResult answer_question(const PanelMenu& menu, int* answer) {
    move_menu_cursor(*answer, ANSWER_COUNT, CURSOR_SILENT);
    draw_panel_menu(menu, *answer);
    if (back_pressed()) return QUESTION_STAYED;
    if (core::Attack() != 1) return QUESTION_OPEN;
    return *answer == ANSWER_GO ? QUESTION_WENT : QUESTION_STAYED;
}

// The pause's open question.
void run_question() {
    const QuestionResult result = answer_question(QUESTION_MENUS[asked.question], &asked.answer);
    if (result == QUESTION_OPEN) return;
    if (result == QUESTION_WENT && asked.question == QUESTION_TITLE) leave_for_title();
    if (result == QUESTION_WENT && asked.question == QUESTION_QUIT) leave_game();
    asked = PauseQuestion{};
}

// The pause menu with a scene's cursor: Attack acts on a row (the title
// and quit rows ask first), Start or the way back resumes.
void run_pause_menu(int* cursor, int return_scene) {
    if (asked.question != QUESTION_NONE) {
        run_question();
        return;
    }
    move_menu_cursor(*cursor, PAUSE_ROW_COUNT, CURSOR_SILENT);
    draw_panel_menu(PAUSE_MENU, *cursor);
    if (core::Attack() == 1) {
        const int choice = *cursor;
        *cursor = 0;
        if (choice == ROW_RESUME) core::flow.scene = return_scene;
        if (choice == ROW_TITLE) asked = {QUESTION_TITLE, ANSWER_STAY, false};
        if (choice == ROW_QUIT) asked = {QUESTION_QUIT, ANSWER_STAY, false};
    }
    if (core::Start() == 1 || back_pressed()) {
        core::flow.scene = return_scene;
        asked = PauseQuestion{};
    }
}

}  // namespace

void request_pause() { pause_requested = true; }

QuestionResult run_quit_question(int* answer) { return answer_question(RUN_QUIT_MENU, answer); }

bool ask_before_quitting() {
    switch (core::flow.scene) {
        case core::SCENE_STAGE_PLAY:
        case core::SCENE_BOSS_PLAY:
            pause_requested = true;
            asked = {QUESTION_QUIT, ANSWER_STAY, true};
            return true;
        case core::SCENE_STAGE_PAUSE:
        case core::SCENE_BOSS_PAUSE:
            asked = {QUESTION_QUIT, ANSWER_STAY, false};
            return true;
        default:
            return false;
    }
}

void pause_step() {
    const bool requested = pause_requested;
    pause_requested = false;
    switch (core::flow.scene) {
        case core::SCENE_STAGE_PLAY:
            if (core::Start() == 1 || requested) {
                take_snapshot();
                core::flow.scene = core::SCENE_STAGE_PAUSE;
            }
            break;
        case core::SCENE_BOSS_PLAY:
            if ((!player::heroine_dead() && (core::Start() == 1 || requested)) || asked.from_close) {
                take_snapshot();
                core::flow.scene = core::SCENE_BOSS_PAUSE;
            }
            break;
        case core::SCENE_STAGE_PAUSE:
            run_pause_menu(&stage_cursor, core::SCENE_STAGE_PLAY);
            break;
        case core::SCENE_BOSS_PAUSE:
            run_pause_menu(&boss_cursor, core::SCENE_BOSS_PLAY);
            break;
        default:
            // A question asked as play ended this frame is dropped with it.
            asked = PauseQuestion{};
            break;
    }
}

// The pause menu's cursors, request and question, for the game-state register.
int pause_state(platform::StateBlock* out) {
    out[0] = {"front.pause_stage_cursor", &stage_cursor, sizeof stage_cursor};
    out[1] = {"front.pause_boss_cursor", &boss_cursor, sizeof boss_cursor};
    out[2] = {"front.pause_requested", &pause_requested, sizeof pause_requested};
    out[3] = {"front.pause_question", &asked, sizeof asked};
    return 4;
}

}  // namespace front
