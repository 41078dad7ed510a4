// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of piece files and their flattening into notes (see score.h).
#include "score.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace audiogen {

namespace {

// Velocity factor for each trailing "!" on a token; factors multiply, so "C4!!" plays at 1.25 ×
// 1.25 = 1.5625.
constexpr double ACCENT = 1.25;
// Velocity factor for each trailing "?"; it stacks with "!", so "x!?" plays at 0.55 × 1.25.
constexpr double SOFT = 0.55;

// True for any track whose name begins with "drums", such as "drums" or "drums2"; flatten_score
// sends these to the drum kit rather than to a voice.
bool is_drum_track(const std::string& name) { return name.rfind("drums", 0) == 0; }

bool parse_double(const std::string& text, double& out) {
    // Without this check strtod would stop at once on "", leave end at the terminator and report
    // success with 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Accepts only text that is wholly a number, so "1.5x" fails. `out` is overwritten even on
    // failure.
    return *end == '\0';
}

// Splits "a | b c | d" into groups at the "|" tokens.
std::vector<std::vector<std::string>> groups_of(const std::vector<std::string>& tokens, size_t from) {
    // Starts with one group, so the tokens before the first "|" form groups[0] and the result is
    // never empty. A leading "|" or "||" yields empty groups, which callers must skip or reject.
    std::vector<std::vector<std::string>> groups(1);
    for (size_t i = from; i < tokens.size(); i++) {
        if (tokens[i] == "|") {
            groups.emplace_back();
        } else {
            groups.back().push_back(tokens[i]);
        }
    }
    return groups;
}

// key=value options of a statement; `set` handles each and returns false
// for an unknown key or a bad value.
template <typename Set>
std::string parse_options(const std::vector<std::string>& opts, Set set) {
    // Stops at the first malformed or rejected option and returns its message; options already
    // applied stay applied.
    for (const std::string& o : opts) {
        const auto eq = o.find('=');
        double v = 0;
        if (eq == std::string::npos) return "expected key=value, got '" + o + "'";
        const std::string key = o.substr(0, eq), value = o.substr(eq + 1);
        // The setter gets a pointer to the number only when the value parses as one, so numeric
        // keys can reject text while keys like "base" read the raw string.
        if (!set(key, value, parse_double(value, v) ? &v : nullptr)) return "bad option '" + o + "'";
    }
    return "";
}

// "voice NAME opts | layer | ..." or "drum KEY opts | layer | ...".
std::string parse_instrument(const std::vector<std::string>& tokens, bool drum, Instrument& inst) {
    // tokens[0] is the keyword "voice" or "drum"; tokens[1] is the name that track lines and drum
    // tokens refer to.
    if (tokens.size() < 2) return "missing name";
    inst.name = tokens[1];
    if (drum && inst.name.size() != 1) return "a drum key is one character";
    // These spellings are reserved as the hold, rest and bar separator tokens of track lines.
    if (inst.name == "-" || inst.name == "." || inst.name == "|") return "bad name";
    const auto groups = groups_of(tokens, 2);
    std::string err = parse_options(groups[0], [&](const std::string& k, const std::string& value, const double* v) {
        // "base" is accepted only for voices. On a drum it falls through to the numeric keys,
        // matches none and is reported as a bad option.
        if (k == "base" && !drum) {
            inst.base = note_number(value);
            // A negative result from note_number marks an unreadable note name.
            return inst.base >= 0;
        }
        if (!v) return false;
        if (k == "pan") inst.mix.pan = *v;
        else if (k == "rev") inst.mix.rev = *v;
        else if (k == "echo") inst.mix.echo = *v;
        else if (k == "gain") inst.mix.gain = *v;
        else if (k == "human") inst.mix.human = *v;
        else return false;
        return true;
    });
    if (!err.empty()) return err;
    // Every instrument needs at least one "|"-separated layer after its options.
    if (groups.size() < 2) return "no layers";
    for (size_t g = 1; g < groups.size(); g++) {
        Layer layer;
        err = parse_layer(groups[g], layer);
        // g counts layers from 1, matching their order in the statement.
        if (!err.empty()) return "layer " + std::to_string(g) + ": " + err;
        inst.layers.push_back(layer);
    }
    return "";
}

// ------------------------------------------------------------ chords

struct Chord {
    // Kept in 0..11 after transposition; resolve treats a negative root as silence and rejects
    // chord tones there.
    int root = -1;  // pitch class, -1: no chord
    std::vector<int> intervals;
};

struct Quality {
    const char* name;
    std::vector<int> intervals;
};
// Maps the text after the root letter and accidental to semitone intervals above the root. The
// empty name is the plain triad, so "C" matches the first entry.
const Quality QUALITIES[] = {
    {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},     {"dim", {0, 3, 6}},        {"aug", {0, 4, 8}},       {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},       {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}}, {"m9", {0, 3, 7, 10, 14}},
    {"maj9", {0, 4, 7, 11, 14}}, {"9", {0, 4, 7, 10, 14}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
    {"5", {0, 7}},             {"7sus4", {0, 5, 7, 10}},  {"dim7", {0, 3, 6, 9}},   {"m7b5", {0, 3, 6, 10}},
    {"mmaj7", {0, 3, 7, 11}},
};

bool parse_chord(const std::string& text, int transpose, Chord& chord) {
    // Pitch class of each letter, indexed from 'A', with C as 0.
    static const int PCS[7] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return false;
    int pc = PCS[text[0] - 'A'];
    size_t i = 1;
    // Only one accidental is read, so "C##" leaves "#" as the quality and fails the lookup.
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) pc += text[i++] == '#' ? 1 : -1;
    const std::string quality = text.substr(i);
    for (const Quality& q : QUALITIES)
        if (quality == q.name) {
            // Wraps negative values, e.g. "Cb" gives -1 → 11, and "Bb" with transpose 3 gives 10 +
            // 3 = 13 → 1.
            chord.root = ((pc + transpose) % 12 + 12) % 12;
            chord.intervals = q.intervals;
            return true;
        }
    return false;
}

// Returns the first of `wanted` that the chord contains, in the order given, else `otherwise`.
int first_of(const std::vector<int>& intervals, std::initializer_list<int> wanted, int otherwise) {
    for (int w : wanted)
        if (std::find(intervals.begin(), intervals.end(), w) != intervals.end()) return w;
    return otherwise;
}

// Interval above the root of a chord degree (1 3 5 7, 2 4 6 9, 8 10 12).
bool degree_interval(int degree, const Chord& c, int& out) {
    // Prefers a minor, then a major third, falling back to the suspended 2 or 4, so a sus2 chord's
    // third is its 2; a chord with none of these uses 4.
    const int third = first_of(c.intervals, {3, 4, 2, 5}, 4);
    // Takes the perfect fifth, else the diminished or augmented one; "5" chords and m7b5 resolve
    // through this.
    const int fifth = first_of(c.intervals, {7, 6, 8}, 7);
    switch (degree) {
    case 1: out = 0; return true;
    case 2: out = 2; return true;
    case 3: out = third; return true;
    case 4: out = 5; return true;
    case 5: out = fifth; return true;
    case 6: out = 9; return true;
    // Seventh is the minor, major or diminished one present; a triad has none, so degree 7 gives
    // the octave.
    case 7: out = first_of(c.intervals, {10, 11, 9}, 12); return true;
    case 8: out = 12; return true;
    case 9: out = 14; return true;
    case 10: out = third + 12; return true;
    // Degree 11 and any degree above 12 are rejected.
    case 12: out = fifth + 12; return true;
    default: return false;
    }
}

// Spans that repeat the same root and quality compare equal, so a chord rewritten in the next bar
// does not re-strike held chord tones.
bool same_chord(const Chord& a, const Chord& b) { return a.root == b.root && a.intervals == b.intervals; }

// Lowest note of pitch class pc at or above base.
int place(int pc, int base) { return base + (((pc - base) % 12) + 12) % 12; }

// Beat range [start, end) over which one chord sounds.
struct ChordSpan {
    double start, end;
    Chord chord;
};

// ------------------------------------------------------------ notes

// A note as written, before chord tones are resolved.
struct RawNote {
    // Index into score.voices.
    int voice;
    double start, end;
    std::string text;  // one part of a token: "E5", "3'", "*"
    double vel;
    // Semitones from the song part; added only to absolute note names, since chord tones already
    // inherit it through the transposed root.
    int transpose;
};

// Strips the accent marks in place, which is why callers pass the token by value.
double velocity_of(std::string& token) {
    double vel = 1.0;
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
        vel *= token.back() == '!' ? ACCENT : SOFT;
        token.pop_back();
    }
    return vel;
}

std::vector<std::string> split_plus(const std::string& token) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const auto plus = token.find('+', from);
        // When no "+" remains, plus - from is huge and substr clamps to the rest of the token;
        // "a+" yields "a" and "".
        parts.push_back(token.substr(from, plus - from));
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return parts;
}

// The bars of a track in a section, or empty when the section lacks it.
std::vector<std::vector<std::string>> bars_of(const Section& s, const std::string& track) {
    std::vector<std::vector<std::string>> bars;
    for (const TrackLine& l : s.lines)
        if (l.track == track) bars.insert(bars.end(), l.bars.begin(), l.bars.end());
    return bars;
}

// Resolves one written note into pitches under the chord at its start.
std::string resolve(const RawNote& raw, const Instrument& voice, const Chord& chord, std::vector<double>& out) {
    const std::string& s = raw.text;
    // Tokens starting with a note letter are absolute pitches and ignore the chord.
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'G') {
        const int n = note_number(s);
        if (n < 0) return "bad note '" + s + "'";
        out.push_back(n + raw.transpose);
        return "";
    }
    if (chord.root < 0) return "chord tone '" + s + "' where no chord sounds";
    if (s == "*") {
        // Each chord tone is folded to a pitch class and placed at or above the voice's base on
        // its own, so 9ths land within the octave above base.
        for (int iv : chord.intervals) out.push_back(place((chord.root + iv) % 12, voice.base));
        return "";
    }
    size_t i = 0;
    int degree = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') degree = degree * 10 + (s[i++] - '0');
    int shift = 0;
    for (; i < s.size(); i++) {
        if (s[i] == '\'') shift += 12;
        else if (s[i] == ',') shift -= 12;
        else return "bad token '" + s + "'";
    }
    int iv = 0;
    // i == 0 means the token has no digits, e.g. "'" alone.
    if (i == 0 || !degree_interval(degree, chord, iv)) return "bad chord degree '" + s + "'";
    // Example: Am (root 9), base 48 and token "3'": place gives 57, the third is 3 and the shift
    // 12, so the pitch is 72.
    out.push_back(place(chord.root, voice.base) + iv + shift);
    return "";
}

}  // namespace

std::string parse_score(const std::string& path, Score& score) {
    std::vector<TextLine> lines;
    if (!read_lines(path, lines)) return "cannot read " + path;
    std::map<std::string, int> section_index;
    std::vector<std::string> song_names;
    int number = 0;
    // Every statement error is prefixed with the line number of the statement being parsed.
    auto fail = [&](const std::string& e) { return "line " + std::to_string(number) + ": " + e; };
    for (const TextLine& line : lines) {
        number = line.number;
        const auto t = split_tokens(line.text);
        if (t.empty()) continue;
        const std::string& k = t[0];
        double v = 0;
        std::string err;
        if (k == "title") {
            if (t.size() != 2) return fail("title \"Name\"");
            score.title = t[1];
        } else if (k == "tempo" || k == "meter") {
            if (t.size() != 2 || !parse_double(t[1], v) || v <= 0) return fail("bad " + k);
            if (k == "tempo") score.tempo = v;
            else score.meter = static_cast<int>(v);
        } else if (k == "reverb") {
            err = parse_options({t.begin() + 1, t.end()}, [&](const std::string& key, const std::string&, const double* x) {
                if (!x) return false;
                if (key == "room") score.reverb_room = *x;
                else if (key == "damp") score.reverb_damp = *x;
                else if (key == "wet") score.reverb_wet = *x;
                else return false;
                return true;
            });
        } else if (k == "echo") {
            err = parse_options({t.begin() + 1, t.end()}, [&](const std::string& key, const std::string&, const double* x) {
                if (!x) return false;
                if (key == "beats") score.echo_beats = *x;
                else if (key == "feedback") score.echo_feedback = *x;
                else if (key == "wet") score.echo_wet = *x;
                else if (key == "lp") score.echo_lp = *x;
                else return false;
                return true;
            });
        } else if (k == "voice" || k == "drum") {
            Instrument inst;
            err = parse_instrument(t, k == "drum", inst);
            (k == "drum" ? score.drums : score.voices).push_back(inst);
        } else if (k == "section") {
            if (t.size() != 3 || !parse_double(t[2], v) || v < 1) return fail("section NAME BARS");
            if (section_index.count(t[1])) return fail("section '" + t[1] + "' defined twice");
            // Records the section's position so song entries can refer to it; sections are looked
            // up only after all lines are read, so the song line may come first.
            section_index[t[1]] = static_cast<int>(score.sections.size());
            score.sections.push_back(Section{t[1], static_cast<int>(v), {}});
        } else if (k == "song") {
            // A later song line replaces an earlier one.
            song_names.assign(t.begin() + 1, t.end());
        } else {
            // Any other keyword is a track line, which belongs to the most recent section.
            if (score.sections.empty()) return fail("unknown statement '" + k + "'");
            TrackLine tl;
            tl.track = k;
            for (auto& g : groups_of(t, 1)) {
                if (g.empty()) continue;
                // "%" repeats the bar before it once, "%N" N times.
                if (g.size() == 1 && g[0][0] == '%') {
                    // atoi yields 0 for non-numeric text, so "%x" is rejected by the range check
                    // below.
                    const int n = g[0].size() == 1 ? 1 : std::atoi(g[0].c_str() + 1);
                    if (tl.bars.empty() || n < 1 || n > 256) return fail("bad bar repeat '" + g[0] + "'");
                    // Copied before appending, because push_back may reallocate and invalidate a
                    // reference to back().
                    const auto bar = tl.bars.back();
                    for (int i = 0; i < n; i++) tl.bars.push_back(bar);
                } else {
                    tl.bars.push_back(g);
                }
            }
            if (tl.bars.empty()) return fail("empty track line");
            score.sections.back().lines.push_back(tl);
        }
        if (!err.empty()) return fail(err);
    }
    if (song_names.empty()) return "no song line";
    for (const std::string& name : song_names) {
        const auto caret = name.find('^');
        const std::string base = name.substr(0, caret);
        int transpose = 0;
        // "verse^-2" plays section verse two semitones down.
        if (caret != std::string::npos) transpose = std::atoi(name.c_str() + caret + 1);
        if (!section_index.count(base)) return "song: unknown section '" + base + "'";
        score.song.push_back({section_index[base], transpose});
    }
    return "";
}

// Walks the song once for the chords, once per voice and once per drum
// track; then strikes chord tones again where the chord changes under them
// and resolves every written note to a pitch.
std::string flatten_score(const Score& score, std::vector<Note>& notes, double& total_beats) {
    const double meter = score.meter;
    std::map<std::string, int> voice_index, drum_index;
    // With duplicate names the later instrument wins the index.
    for (size_t i = 0; i < score.voices.size(); i++) voice_index[score.voices[i].name] = static_cast<int>(i);
    for (size_t i = 0; i < score.drums.size(); i++) drum_index[score.drums[i].name] = static_cast<int>(i);

    std::vector<std::string> drum_tracks;
    for (const Section& s : score.sections)
        for (const TrackLine& l : s.lines) {
            if (l.track == "chords") continue;
            if (is_drum_track(l.track)) {
                // Drum tracks are kept in first-seen order; that order sets their note order when
                // start times tie.
                if (std::find(drum_tracks.begin(), drum_tracks.end(), l.track) == drum_tracks.end())
                    drum_tracks.push_back(l.track);
            } else if (!voice_index.count(l.track)) {
                return "section " + s.name + ": unknown track '" + l.track + "'";
            }
        }
    for (const Section& s : score.sections)
        for (const TrackLine& l : s.lines)
            if (s.bars % static_cast<int>(bars_of(s, l.track).size()) != 0)
                return "section " + s.name + ": track '" + l.track + "' has a bar count that does not divide " +
                       std::to_string(s.bars);

    // Walks every bar of one track through the song, calling
    // token(start, length, token, transpose) for each token and
    // gap(start) where a section lacks the track.
    auto walk = [&](const std::string& track, auto token, auto gap) {
        // Beats accumulate across every song part, including parts where the track is silent, so
        // all tracks share one timeline.
        double bar_start = 0;
        for (const SongPart& part : score.song) {
            const Section& s = score.sections[part.section];
            const auto bars = bars_of(s, track);
            // Called once at the start of each section that lacks the track.
            if (bars.empty()) gap(bar_start);
            for (int b = 0; b < s.bars; b++) {
                if (!bars.empty()) {
                    const auto& tokens = bars[b % bars.size()];
                    // A bar's tokens split the meter evenly; in 4/4, three tokens last 4/3 beat
                    // each.
                    const double step = meter / tokens.size();
                    for (size_t i = 0; i < tokens.size(); i++)
                        token(bar_start + i * step, step, tokens[i], part.transpose);
                }
                bar_start += meter;
            }
        }
        // The song's total length in beats, the same for every track.
        return bar_start;
    };

    // Chords.
    std::vector<ChordSpan> chords;
    std::string err;
    total_beats = walk(
        "chords",
        [&](double start, double len, const std::string& tok, int transpose) {
            if (tok == "-" && !chords.empty()) {
                // A hold extends the previous span; when nothing precedes it, it falls through and
                // opens an empty span.
                chords.back().end = start + len;
                return;
            }
            Chord c;
            // "." and an initial "-" leave the chord empty, meaning no chord sounds. An error is
            // recorded, and the walk goes on until it returns.
            if (tok != "." && tok != "-" && !parse_chord(tok, transpose, c)) err = "bad chord '" + tok + "'";
            chords.push_back({start, start + len, c});
        },
        [&](double start) { chords.push_back({start, start, Chord{}}); });
    if (!err.empty()) return err;
    auto chord_at = [&](double t) {
        // Spans are pushed in walk order, so their starts are ascending, as upper_bound needs.
        auto it = std::upper_bound(chords.begin(), chords.end(), t,
                                   [](double x, const ChordSpan& c) { return x < c.start; });
        if (it == chords.begin()) return Chord{};
        --it;
        // The last span starting at or before t applies only if t lies before its end.
        return t < it->end ? it->chord : Chord{};
    };

    // Voices: written notes with their holds.
    std::vector<RawNote> raws;
    for (size_t v = 0; v < score.voices.size(); v++) {
        // Indices of the notes started by the latest token, several when it was split by "+".
        std::vector<size_t> open;
        auto close = [&](double t) {
            for (size_t i : open) raws[i].end = t;
            open.clear();
        };
        const double end = walk(
            score.voices[v].name,
            [&](double start, double len, std::string tok, int transpose) {
                if (tok == "-") {
                    for (size_t i : open) raws[i].end = start + len;
                    return;
                }
                // Any token other than a hold ends the notes still sounding at its start.
                close(start);
                if (tok == ".") return;
                const double vel = velocity_of(tok);
                for (const std::string& part : split_plus(tok)) {
                    open.push_back(raws.size());
                    raws.push_back({static_cast<int>(v), start, start + len, part, vel, transpose});
                }
            },
            close);
        close(std::min(end, total_beats));
        (void)end;
    }

    // Chord tones are struck again where the chord under them changes.
    for (const RawNote& raw : raws) {
        // Chord degrees and "*" depend on the chord; note names never do.
        const bool relative = raw.text.empty() || raw.text[0] < 'A' || raw.text[0] > 'G';
        std::vector<double> cuts = {raw.start};
        if (relative)
            for (const ChordSpan& c : chords)
                if (c.start > raw.start && c.start < raw.end && !same_chord(chord_at(cuts.back()), c.chord))
                    cuts.push_back(c.start);
        cuts.push_back(raw.end);
        for (size_t i = 0; i + 1 < cuts.size(); i++) {
            // Skips empty segments, e.g. a cut falling on the note's end.
            if (cuts[i + 1] <= cuts[i]) continue;
            std::vector<double> pitches;
            err = resolve(raw, score.voices[raw.voice], chord_at(cuts[i]), pitches);
            // Errors cite the note's written start even when a later segment failed.
            if (!err.empty()) return score.voices[raw.voice].name + " at beat " + std::to_string(raw.start) + ": " + err;
            for (double p : pitches) notes.push_back({false, raw.voice, cuts[i], cuts[i + 1], p, raw.vel});
        }
    }

    // Drums.
    for (const std::string& track : drum_tracks) {
        walk(
            track,
            [&](double start, double len, std::string tok, int) {
                // Drum hits do not hold; each lasts only its own token.
                if (tok == "-" || tok == ".") return;
                const double vel = velocity_of(tok);
                for (const std::string& key : split_plus(tok)) {
                    if (!drum_index.count(key)) {
                        err = track + ": unknown drum '" + key + "'";
                        // Returns from this token only; the walk continues and the error is
                        // checked once the track is done.
                        return;
                    }
                    // Drum notes carry the kit index and a pitch of 0.
                    notes.push_back({true, drum_index[key], start, start + len, 0, vel});
                }
            },
            [](double) {});
        if (!err.empty()) return err;
    }

    // Stable, so notes starting together keep their order: voice notes by voice, then drums by
    // track.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
    return "";
}

}  // namespace audiogen
