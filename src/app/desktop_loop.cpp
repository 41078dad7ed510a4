// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop of the windowed game.
#include "app/desktop_loop.h"

#include "core/config.h"
#include "app/frame_pacer.h"
#include "app/frame_readout.h"
#include "app/quit_question.h"
#include "core/input.h"
#include "app/main_loop.h"
#include "app/screenshot.h"
#include "front/pause.h"
#include "platform/platform.h"

#include <cstdint>

namespace app {

namespace {

// The program's state around the game, kept between passes of the loop.
struct DesktopState {
    FramePacer pacer;
    FrameReadout readout;
    QuitQuestion quit_question;  // open while the game stops to ask
    bool window_restored;  // the configuration's window state applied
    bool was_focused;
    bool replay_running;
    bool screenshot_wanted;  // F12 seen; taken after the next pass that updates
};

// Feeds a replay's input for this update; hands the keyboard back to the
// player after its last frame.
void feed_replay(DesktopSession* s, DesktopState* d) {
    if (!d->replay_running) return;
    if (s->frames_run > last_scripted_frame(*s->replay)) {
        platform::end_scripted_input();
        core::keys_fixed_to_defaults = false;
        d->replay_running = false;
        return;
    }
    uint8_t keys[core::KEY_COUNT];
    uint32_t pad = 0;
    input_for_frame(*s->replay, s->frames_run, keys, &pad);
    platform::set_scripted_input(keys, pad);
}

// Writes what the player held this update, keys named as their functions'
// default keys so a replay means the same with any bindings.
void record_update(DesktopSession* s) {
    if (s->recorder == nullptr) return;
    uint8_t keys[core::KEY_COUNT];
    core::keys_as_defaults(keys);
    record_frame(s->recorder, s->frames_run, keys, core::raw_pad_mask);
}

// Losing the focus opens the pause where Start would, when the setting
// asks for it. Not while recording or replaying: the script could not
// reproduce it.
void watch_focus(const DesktopSession* s, DesktopState* d) {
    const bool focused = platform::window_focused();
    const bool scripted = s->replay != nullptr || s->recorder != nullptr;
    if (d->was_focused && !focused && core::config.pause_on_focus_loss && !scripted) front::request_pause();
    d->was_focused = focused;
}

// Runs the updates due now; only the last is drawn. Returns true when the
// game has quit.
bool run_updates(DesktopSession* s, DesktopState* d, int due) {
    for (int i = 0; i < due; ++i) {
        platform::set_drawing_enabled(i == due - 1);
        if (platform::clear_screen() != 0) return true;
        feed_replay(s, d);
        const int quit = run_frame();
        record_update(s);
        if (s->after_update != nullptr) s->after_update(s->frames_run);
        platform::advance_silent_sound();
        count_screenshot_notice();
        ++s->frames_run;
        if (quit) return true;
    }
    platform::set_drawing_enabled(true);
    return false;
}

// A request to close the window: the pause asks in play, the loop asks
// during the rest of a run; true when the program must end now.
bool close_now(DesktopState* d) {
    if (!platform::take_close_request()) return false;
    return !front::ask_before_quitting() && !open_quit_question(&d->quit_question);
}

// One pass with the game stopped at the quit question: the state line
// still answers. True when the answer is to quit.
bool ask_step(DesktopSession* s, DesktopState* d) {
    const bool quit = quit_question_step(&d->quit_question);
    s->quit_question_open = d->quit_question.open;
    if (s->after_update != nullptr) s->after_update(s->frames_run);
    return quit;
}

// Once the start-up update has read the configuration: the window it
// remembers, full screen as it was unless the command line said otherwise.
void restore_window(const DesktopSession* s, DesktopState* d) {
    if (d->window_restored || s->frames_run == 0) return;
    d->window_restored = true;
    const core::Config& c = core::config;
    platform::WindowState state = platform::window_state();
    if (!s->window_mode_given) state.fullscreen = c.fullscreen;
    if (c.window_width > 0) {
        state.width = c.window_width;
        state.height = c.window_height;
    }
    platform::set_window_state(state);
}

}  // namespace

void run_desktop_loop(DesktopSession* s) {
    DesktopState d{};
    d.was_focused = true;
    d.replay_running = s->replay != nullptr;
    d.quit_question.snapshot = -1;
    if (d.replay_running) core::keys_fixed_to_defaults = true;
    s->frames_run = 0;
    platform::watch_window();
    while (platform::process_messages() == 0) {
        if (close_now(&d)) break;
        s->quit_question_open = d.quit_question.open;
        platform::update_cursor();
        // A pass with no update due draws nothing, so an F12 seen then waits
        // for the next pass that does instead of being lost.
        const uint32_t hotkeys = platform::take_hotkeys();
        if (hotkeys & platform::HOTKEY_FRAME_TIME) d.readout.shown = !d.readout.shown;
        s->frame_readout_shown = d.readout.shown;
        if (hotkeys & platform::HOTKEY_SCREENSHOT) d.screenshot_wanted = true;
        watch_focus(s, &d);
        const double now = platform::now_ms();
        const int due = updates_due(&d.pacer, now);
        if (due == 0) {
            platform::sleep_ms(ms_until_due(d.pacer, now));
            continue;
        }
        if (d.quit_question.open) {
            if (ask_step(s, &d)) break;
        } else {
            if (run_updates(s, &d, due)) break;
            restore_window(s, &d);
        }
        if (d.screenshot_wanted) {
            take_screenshot();
            d.screenshot_wanted = false;
        }
        draw_screenshot_notice();
        count_frame(&d.readout, due, now);
        draw_frame_readout(d.readout, d.pacer.mean_frame_ms);
        platform::present();
        note_drawn_frame(&d.pacer, platform::now_ms());
    }
    platform::set_drawing_enabled(true);
}

}  // namespace app
