// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's sound code calls two of emscripten's JavaScript helpers that only
// emscripten's own SDL port would pull in; the page links its own SDL, so it
// names them here. The game calls this (it does nothing) before opening sound.
mergeInto(LibraryManager.library, {
  quellmark_sdl_sound_support__deps: ['$autoResumeAudioContext', '$dynCall'],
  quellmark_sdl_sound_support: function () {},
});
