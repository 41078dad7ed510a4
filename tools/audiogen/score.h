// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music note data: the text form of content/music/*.txt and its flattening
// into timed notes.
//
// A piece file holds, one statement a line ("#" starts a comment):
//   title "Name"                      stored in the Ogg comments
//   tempo 120                         beats per minute
//   meter 4                           beats per bar
//   reverb room=0.8 damp=0.3 wet=0.3  the shared reverb (wet: its level)
//   echo beats=0.75 feedback=0.3 wet=0.5 lp=3000   a tempo-synced stereo echo
//   voice NAME [base=NOTE] [pan=] [rev=] [echo=] [gain=] [human=] | layer | layer ...
//   drum KEY [pan=] [rev=] [echo=] [gain=] [human=] | layer | layer ...
//   section NAME BARS                 followed by its track lines
//   song A B A C^2 ...                the order of sections (^n, ^-n: transposed)
//
// A track line inside a section:  TRACK | bar | bar | ...
// Each bar is split evenly between its tokens, so "| C5 D5 E5 F5 |" is four
// quarter notes in 4/4 and "| C5 - - E5 |" a dotted half and a quarter.
// Tokens: a note (C4, F#5, Bb3), "-" hold, "." rest, several notes joined by
// "+"; a trailing "!" accents a note, "?" softens it. A line with fewer bars
// than the section repeats; more lines for one track add bars. A bar "%"
// repeats the bar before it, "%N" repeats it N times.
// TRACK is a voice name, "chords" or a name starting with "drums".
//   chords: chord symbols (C, Am, G7, Fmaj7, Dm7, Bdim, Esus4, Cadd9, A5,
//           Gm6, Bm7b5, ...); other voices may then play chord tones:
//           1 3 5 7 (root, third, fifth, seventh), 2 4 6 9, 8 10 12 (an
//           octave up), each with "'" (octave up) or "," (down), and "*"
//           for the whole chord; the root is placed at or above the voice's
//           base note, and a sounding chord tone is struck again when the
//           chord changes.
//   drums:  drum keys, "k+h" for two at once.
// The piece loops from the end of the last section to the start.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace audiogen {

struct Mix {
    double pan = 0, rev = 0, echo = 0, gain = 1, human = 0;
};

struct Instrument {
    std::string name;  // voice name, or the drum key
    int base = 48;     // lowest note for chord tones (voices)
    Mix mix;
    std::vector<Layer> layers;
};

struct TrackLine {
    std::string track;
    std::vector<std::vector<std::string>> bars;
};

struct Section {
    std::string name;
    int bars = 0;
    std::vector<TrackLine> lines;
};

struct SongPart {
    int section;
    int transpose;
};

struct Score {
    std::string title;
    double tempo = 120;
    int meter = 4;
    double reverb_room = 0.7, reverb_damp = 0.4, reverb_wet = 0.25;
    double echo_beats = 0.75, echo_feedback = 0.3, echo_wet = 0.5, echo_lp = 3000;
    std::vector<Instrument> voices;
    std::vector<Instrument> drums;
    std::vector<Section> sections;
    std::vector<SongPart> song;
};

// One note to render: an instrument (voice index, or drum index when
// `drum`), its time span in beats, pitch and velocity.
struct Note {
    bool drum;
    int instrument;
    double start, end;  // beats
    double midi;
    double vel;
};

// Reads a piece file. Returns "" or "line N: error".
std::string parse_score(const std::string& path, Score& score);

// Flattens the song into notes, ordered by start. Returns "" or an error.
std::string flatten_score(const Score& score, std::vector<Note>& notes, double& total_beats);

}  // namespace audiogen
