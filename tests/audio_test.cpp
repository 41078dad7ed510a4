// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects and the music state machine, watched through a recording
// sound device in place of the platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/sounds.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "audio/audio.h"
#include "audio/sound_device.h"

namespace {

// Records every sound call; handles are numbered from 1 in load order.
struct Recorder {
    std::vector<std::string> calls;         // every call, in order
    std::vector<std::string> music_events;  // "load stg_0", "play stg_0" for .ogg files
    std::vector<std::string> prepared;      // "dat/bgm/lmt_0.ogg 3": files opened ahead
    std::map<int, std::string> paths;       // handle -> path
    std::set<int> playing;                  // handles a voice is playing
    std::set<std::string> missing;          // paths whose load fails
    int next_handle = 1;
};
Recorder rec;

std::string piece_of(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind(".ogg");
    if (dot == std::string::npos) return "";
    return path.substr(slash + 1, dot - slash - 1);
}

int fake_load(const char* path, int buffers) {
    const std::string p = path;
    const int h = rec.missing.count(p) ? -1 : rec.next_handle++;
    rec.calls.push_back("load " + p + " " + std::to_string(buffers) + " -> " + std::to_string(h));
    if (h > 0) rec.paths[h] = p;
    if (!piece_of(p).empty()) rec.music_events.push_back("load " + piece_of(p));
    return h;
}
void fake_play(int h, bool loop) {
    rec.calls.push_back("play " + std::to_string(h) + (loop ? " loop" : " once"));
    rec.playing.insert(h);
    if (!piece_of(rec.paths[h]).empty()) rec.music_events.push_back("play " + piece_of(rec.paths[h]));
}
void fake_stop(int h) {
    rec.calls.push_back("stop " + std::to_string(h));
    rec.playing.erase(h);
}
int fake_playing(int h) { return rec.playing.count(h) ? 1 : 0; }
void fake_release(int h) { rec.calls.push_back("release " + std::to_string(h)); }
void fake_volume(int h, int v) { rec.calls.push_back("volume " + std::to_string(h) + " " + std::to_string(v)); }
void fake_loop_ms(int h, int ms) { rec.calls.push_back("loop " + std::to_string(h) + " " + std::to_string(ms)); }
void fake_prepare(const char* path, int buffers) { rec.prepared.push_back(std::string(path) + " " + std::to_string(buffers)); }

constexpr audio::SoundDevice FAKE_DEVICE = {fake_load,   fake_play,   fake_stop,    fake_playing,
                                             fake_release, fake_volume, fake_loop_ms, fake_prepare};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio::sound_device = FAKE_DEVICE;
        audio::release_music();
        rec = Recorder{};
        core::music_state = 0;
        core::clear_sound_requests();
        core::config.music_step = 4;
        core::config.effect_step = 4;
        core::config.live.attack = 4;
        core::config.live.anchor = 6;
        for (int& h : core::pad_hold) h = 0;
        core::flow = core::GameFlow{};
    }
    void TearDown() override {
        audio::release_music();
        audio::sound_device = audio::PLATFORM_SOUND_DEVICE;
    }
    // The volume calls made for sound handle h.
    static std::vector<std::string> volume_calls(int h) {
        std::vector<std::string> out;
        const std::string prefix = "volume " + std::to_string(h) + " ";
        for (const auto& c : rec.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
};

// Handle of sound n after load_sound_effects with nothing missing.
int handle_of(int n) { return n + 1; }

TEST_F(AudioTest, LoadsFortySoundsInOrderWithThreeBuffers) {
    audio::load_sound_effects();
    std::vector<std::string> loads;
    for (const auto& c : rec.calls)
        if (c.rfind("load ", 0) == 0) loads.push_back(c);
    ASSERT_EQ(loads.size(), 40u);
    EXPECT_EQ(loads[0], "load dat/se/tavik/decide.wav 3 -> 1");
    EXPECT_EQ(loads[8], "load dat/se/tavik/anchor1.wav 3 -> 9");
    EXPECT_EQ(loads[24], "load dat/se/tavik/cursor.wav 3 -> 25");
    EXPECT_EQ(loads[39], "load dat/se/tavik/taiko.wav 3 -> 40");
}

// The volume rule for the four weights at every step, at start-up and when
// the options screen re-applies it; sounds 36 and 39 never get a volume.
TEST_F(AudioTest, VolumeRuleByWeightAndStep) {
    struct Row {
        int sound, weight;
        int volume[5];
    };
    const Row rows[] = {
        {0, 255, {10, 40, 91, 163, 255}},
        {6, 128, {5, 20, 46, 81, 128}},
        {3, 64, {2, 10, 23, 40, 64}},
        {16, 32, {1, 5, 11, 20, 32}},
    };
    for (int step = 0; step <= 4; step++) {
        for (const Row& r : rows) EXPECT_EQ(audio::step_volume(step, r.weight), r.volume[step]);

        SetUp();
        core::config.effect_step = step;
        audio::load_sound_effects();
        audio::apply_effect_volume();
        for (const Row& r : rows) {
            const std::string v = std::to_string(r.volume[step]);
            EXPECT_EQ(volume_calls(handle_of(r.sound)), (std::vector<std::string>{v, v}))
                << "sound " << r.sound << " step " << step;
        }
        // Sound 8: weight 128 at start-up, 64 from the options screen.
        EXPECT_EQ(volume_calls(handle_of(8)),
                  (std::vector<std::string>{std::to_string(rows[1].volume[step]),
                                            std::to_string(rows[2].volume[step])}));
        EXPECT_TRUE(volume_calls(handle_of(36)).empty());
        EXPECT_TRUE(volume_calls(handle_of(39)).empty());
    }
}

TEST_F(AudioTest, MissingSoundIsSkippedSilently) {
    rec.missing.insert("dat/se/tavik/jump_1.wav");
    audio::load_sound_effects();
    audio::apply_effect_volume();
    core::request_sound_effect(3);
    audio::play_requested_sounds();
    for (const auto& c : rec.calls) {
        if (c.rfind("load ", 0) == 0) continue;
        EXPECT_EQ(c.find(" -1"), std::string::npos) << c;
        EXPECT_NE(c.rfind("play ", 0), 0u) << c;
    }
}

// Requests of one frame play once; numbers outside 0..39 play nothing.
TEST_F(AudioTest, RequestsPlayOncePerFrame) {
    audio::load_sound_effects();
    rec.calls.clear();
    for (int n : {14, 14, 14, -1, 40, 99, 100, 1000}) core::request_sound_effect(n);
    audio::play_requested_sounds();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"play 15 once"}));

    rec.calls.clear();
    core::clear_sound_requests();
    audio::play_requested_sounds();
    EXPECT_TRUE(rec.calls.empty());
}

// Requested every frame, sound 3 restarts each time; sound 8 plays on and is
// started again only on the first request after it stopped.
TEST_F(AudioTest, AnchorFlightSoundPlaysOnWhileJumpRestarts) {
    audio::load_sound_effects();
    rec.calls.clear();
    const int jump = handle_of(3), anchor = handle_of(8);
    const std::string j = std::to_string(jump), a = std::to_string(anchor);
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < 5; frame++) {
        if (frame == 3) rec.playing.erase(anchor);  // the anchor sound ran out
        core::clear_sound_requests();
        core::request_sound_effect(3);
        core::request_sound_effect(8);
        audio::play_requested_sounds();
        frames.push_back(rec.calls);
        rec.calls.clear();
    }
    const std::vector<std::vector<std::string>> expected = {
        {"play " + j + " once", "play " + a + " once"},
        {"stop " + j, "play " + j + " once"},
        {"stop " + j, "play " + j + " once"},
        {"stop " + j, "play " + j + " once", "play " + a + " once"},
        {"stop " + j, "play " + j + " once"},
    };
    EXPECT_EQ(frames, expected);
}

// A change of music: stop and release the old piece, load the new one with
// 3 buffers, volume by the music step, loop back to 0 ms; start it looping.
TEST_F(AudioTest, SwitchingMusicReplacesThePiece) {
    core::config.music_step = 2;
    core::flow.scene = core::SCENE_LOGO;
    audio::update_music();
    core::flow.scene = core::SCENE_TITLE;
    audio::update_music();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"load dat/bgm/ttl_0.ogg 3 -> 1", "volume 1 91", "loop 1 0",
                                                   "play 1 loop"}));
    EXPECT_STREQ(audio::current_music_file(), "dat/bgm/ttl_0.ogg");

    rec.calls.clear();
    core::config.music_step = 0;
    audio::apply_music_volume();
    core::flow.scene = core::SCENE_STORY_BEFORE_STAGE_LOAD;
    audio::update_music();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"volume 1 10", "stop 1", "release 1",
                                                   "load dat/bgm/avg_0.ogg 3 -> 2", "volume 2 10", "loop 2 0"}));
}

TEST_F(AudioTest, MissingMusicFileGoesOnSilently) {
    rec.missing.insert("dat/bgm/ttl_0.ogg");
    for (int scene : {core::SCENE_LOGO, core::SCENE_TITLE, core::SCENE_STORY_BEFORE_STAGE_LOAD}) {
        core::flow.scene = scene;
        audio::update_music();
    }
    audio::apply_music_volume();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"load dat/bgm/ttl_0.ogg 3 -> -1",
                                                   "load dat/bgm/avg_0.ogg 3 -> 1", "volume 1 255", "loop 1 0",
                                                   "volume 1 255"}));
    EXPECT_EQ(core::music_state, 3);
}

// One frame of a run: the flow values the music reads, what the game sets
// the music state to before the music control, and the music events expected.
struct Frame {
    int scene;
    int stage = 0;
    int scene_frame = 0;
    int remaining_time = 300;
    int time_limit = 300;
    int anchor_hold = 0;
    int set_music_state = -1;  // new-game reset (0), stage death (4), boss death (8)
    const char* events = "";   // "; "-separated
    int repeat = 1;
};

std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : "; ") + s;
    return out;
}

void run_frames(const std::vector<Frame>& frames) {
    for (size_t i = 0; i < frames.size(); i++) {
        const Frame& f = frames[i];
        for (int r = 0; r < f.repeat; r++) {
            core::flow.scene = f.scene;
            core::flow.stage_index = f.stage;
            core::flow.scene_frame = f.scene_frame + r;
            core::flow.remaining_time = f.remaining_time;
            core::flow.time_limit = f.time_limit;
            core::pad_hold[core::config.live.anchor] = f.anchor_hold;
            if (f.set_music_state >= 0) core::music_state = f.set_music_state;
            rec.music_events.clear();
            audio::update_music();
            EXPECT_EQ(join(rec.music_events), r == 0 ? f.events : "")
                << "frame row " << i << " (scene " << f.scene << "), repeat " << r;
        }
    }
}

// Every stage start opens the hurry music ahead, so that loading it when the
// time runs low reads and allocates nothing.
TEST_F(AudioTest, StageStartPreparesTheHurryMusic) {
    run_frames({
        {.scene = 15, .set_music_state = 4, .events = "load stg_0"},
        {.scene = 16, .scene_frame = 130, .events = "play stg_0"},
        {.scene = 16, .remaining_time = 75, .events = "load lmt_0; play lmt_0"},
        {.scene = 15, .set_music_state = 4, .events = "load stg_0"},
    });
    EXPECT_EQ(rec.prepared, (std::vector<std::string>{"dat/bgm/lmt_0.ogg 3", "dat/bgm/lmt_0.ogg 3"}));
}

TEST_F(AudioTest, MusicThroughStagesZeroAndOne) {
    run_frames({
        {.scene = 1, .set_music_state = 0},
        {.scene = 2},
        {.scene = 4, .events = "load ttl_0", .repeat = 3},
        {.scene = 5, .events = "play ttl_0", .repeat = 3},
        {.scene = 6, .repeat = 2},
        {.scene = 5},
        {.scene = 7, .events = "load avg_0"},
        {.scene = 8, .events = "play avg_0", .repeat = 3},
        {.scene = 14},
        {.scene = 15, .events = "load stg_0"},
        {.scene = 16, .scene_frame = 1, .repeat = 129},
        {.scene = 36, .scene_frame = 129},  // paused just before the start
        {.scene = 16, .scene_frame = 130, .events = "play stg_0", .repeat = 3},
        {.scene = 16, .remaining_time = 76, .repeat = 2},
        {.scene = 16, .remaining_time = 75, .events = "load lmt_0; play lmt_0"},
        {.scene = 16, .remaining_time = 74},
        {.scene = 17, .remaining_time = 74, .repeat = 3},
        {.scene = 9, .events = "load avg_0"},
        {.scene = 10, .events = "play avg_0", .repeat = 2},
        {.scene = 26},
        {.scene = 18, .repeat = 2},
        {.scene = 19, .events = "load boss_0"},
        {.scene = 20, .events = "play boss_0", .repeat = 2},
        {.scene = 23, .repeat = 2},
        {.scene = 11, .events = "load avg_0"},
        {.scene = 12, .events = "play avg_0"},
        {.scene = 25},
        {.scene = 14, .stage = 1},
        {.scene = 15, .stage = 1, .events = "load stg_0"},
        {.scene = 16, .stage = 1, .scene_frame = 130, .remaining_time = 200, .time_limit = 200,
         .events = "play stg_0"},
        {.scene = 17, .stage = 1, .remaining_time = 51, .time_limit = 200},
        {.scene = 9, .stage = 1, .events = "load avg_0"},
        {.scene = 10, .stage = 1, .events = "play avg_0"},
        {.scene = 19, .stage = 1, .events = "load boss_1"},
        {.scene = 20, .stage = 1, .events = "play boss_1"},
    });
    EXPECT_EQ(core::music_state, 2);
}

// The hurry music replaces the stage music once remaining_time <= time_limit / 4.
TEST_F(AudioTest, HurryMusicAtAQuarterOfTheLimit) {
    struct Case {
        int time_limit, first_hurry;
    };
    for (const Case c : {Case{300, 75}, Case{200, 50}, Case{180, 45}, Case{203, 50}}) {
        SetUp();
        core::music_state = 4;
        run_frames({
            {.scene = 15, .events = "load stg_0"},
            {.scene = 16, .scene_frame = 130, .remaining_time = c.first_hurry + 1, .time_limit = c.time_limit,
             .events = "play stg_0"},
            {.scene = 16, .remaining_time = c.first_hurry, .time_limit = c.time_limit,
             .events = "load lmt_0; play lmt_0"},
        });
    }
}

// Dying in stage play sets state 4: the stage music reloads at once and
// starts 130 frames into the restarted stage, also after the hurry music.
TEST_F(AudioTest, StageDeathRestartsTheStageMusic) {
    core::music_state = 4;
    run_frames({
        {.scene = 15, .events = "load stg_0"},
        {.scene = 16, .scene_frame = 130, .events = "play stg_0"},
        {.scene = 16, .scene_frame = 500, .remaining_time = 70, .events = "load lmt_0; play lmt_0"},
        {.scene = 15, .remaining_time = 70, .set_music_state = 4, .events = "load stg_0"},
        {.scene = 16, .scene_frame = 2, .remaining_time = 300, .repeat = 128},
        {.scene = 16, .scene_frame = 130, .events = "play stg_0"},
        {.scene = 15, .set_music_state = 4, .events = "load stg_0"},
        {.scene = 16, .scene_frame = 2, .remaining_time = 60, .repeat = 128},
        {.scene = 16, .scene_frame = 130, .remaining_time = 60, .events = "play stg_0; load lmt_0; play lmt_0"},
    });
}

// Dying in a boss fight sets state 8: the boss music reloads at the boss
// start and plays from the first frame of the fight.
TEST_F(AudioTest, BossDeathReloadsTheBossMusic) {
    core::music_state = 8;
    run_frames({
        {.scene = 19, .stage = 2, .events = "load boss_2"},
        {.scene = 20, .stage = 2, .events = "play boss_2", .repeat = 50},
        {.scene = 37, .stage = 2},
        {.scene = 19, .stage = 2, .set_music_state = 8, .events = "load boss_2"},
        {.scene = 20, .stage = 2, .events = "play boss_2"},
        {.scene = 19, .stage = 2, .set_music_state = 8, .events = "load boss_2"},
        {.scene = 20, .stage = 2, .events = "play boss_2"},
        {.scene = 23, .stage = 2},
        {.scene = 11, .stage = 2, .events = "load avg_0"},
    });
}

// After the fourth boss: the last boss's music is loaded with its story and
// waits for Attack or Anchor; it plays on through the card and the fight;
// the ending music follows only the last fight.
TEST_F(AudioTest, LastBossAndEnding) {
    core::music_state = 2;
    run_frames({
        {.scene = 11, .stage = 3, .events = "load avg_0"},
        {.scene = 12, .stage = 3, .events = "play avg_0", .repeat = 2},
        {.scene = 25, .stage = 4},
        {.scene = 9, .stage = 4, .events = "load boss_4"},
        {.scene = 10, .stage = 4, .repeat = 40},
        {.scene = 10, .stage = 4, .anchor_hold = 3, .events = "play boss_4"},
        {.scene = 10, .stage = 4, .anchor_hold = 4},
        {.scene = 26, .stage = 4},
        {.scene = 18, .stage = 4, .repeat = 5},
        {.scene = 19, .stage = 4},
        {.scene = 20, .stage = 4, .repeat = 5},
        {.scene = 19, .stage = 4, .set_music_state = 8, .events = "load boss_4"},
        {.scene = 20, .stage = 4, .events = "play boss_4", .repeat = 5},
        {.scene = 23, .stage = 4, .repeat = 5},
        {.scene = 25, .stage = 5},
        {.scene = 30, .stage = 5, .events = "load end_0"},
        {.scene = 31, .stage = 5, .events = "play end_0", .repeat = 3},
        {.scene = 32, .stage = 5, .repeat = 3},
        {.scene = 1, .set_music_state = 0},
        {.scene = 2},
        {.scene = 4, .events = "load ttl_0"},
    });
}

TEST_F(AudioTest, LastBossMusicAlsoStartsOnAttack) {
    core::music_state = 2;
    core::pad_hold[core::config.live.attack] = 1;
    run_frames({
        {.scene = 9, .stage = 4, .events = "load boss_4"},
        {.scene = 10, .stage = 4, .events = "play boss_4"},
    });
    EXPECT_EQ(core::music_state, 17);
}

// Endings reached without the last fight keep the story music; the new-game
// reset brings the title music back at the logo.
TEST_F(AudioTest, EarlyEndingKeepsTheStoryMusic) {
    core::music_state = 2;
    run_frames({
        {.scene = 11, .stage = 2, .events = "load avg_0"},
        {.scene = 12, .stage = 2, .events = "play avg_0"},
        {.scene = 25, .stage = 3},
        {.scene = 30, .stage = 3},
        {.scene = 31, .stage = 3, .repeat = 3},
        {.scene = 32, .stage = 3, .repeat = 3},
        {.scene = 1, .set_music_state = 0},
        {.scene = 4, .events = "load ttl_0"},
        {.scene = 5, .events = "play ttl_0"},
    });
}

// Scenes that no state waits for, and states outside the table, change nothing.
TEST_F(AudioTest, UnlistedStatesAndScenesDoNothing) {
    for (int state : {-1, 10, 13, 16, 19, 1000}) {
        for (int scene = 0; scene < core::SCENE_COUNT; scene++) {
            core::music_state = state;
            core::flow.scene = scene;
            audio::update_music();
            EXPECT_EQ(core::music_state, state);
        }
    }
    EXPECT_TRUE(rec.calls.empty());
}

// The generated data folder holds every file the game loads: the sound
// effects as 44.1 kHz 16-bit PCM WAV and the ten pieces of music.
TEST_F(AudioTest, GeneratedDataHoldsEverySoundAndPiece) {
    const std::string root = std::string(QM_BINARY_DIR) + "/";
    if (!std::ifstream(root + "dat/bgm/ttl_0.ogg")) GTEST_SKIP() << "no generated data folder";
    audio::load_sound_effects();
    std::set<std::string> wavs;
    for (const auto& [handle, path] : rec.paths) wavs.insert(path);
    EXPECT_EQ(wavs.size(), 38u);
    for (const std::string& path : wavs) {
        std::ifstream in(root + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        unsigned char h[36] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        auto u16 = [&](int i) { return h[i] | h[i + 1] << 8; };
        const uint32_t rate = u16(24) | static_cast<uint32_t>(u16(26)) << 16;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(h), 4), "RIFF") << path;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(h) + 8, 4), "WAVE") << path;
        EXPECT_EQ(u16(20), 1) << path;  // PCM
        EXPECT_EQ(rate, 44100u) << path;
        EXPECT_EQ(u16(34), 16) << path;
    }
    for (const char* piece : {"ttl_0", "avg_0", "stg_0", "lmt_0", "boss_0", "boss_1", "boss_2", "boss_3", "boss_4",
                              "end_0"}) {
        std::ifstream in(root + "dat/bgm/" + piece + ".ogg", std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "OggS") << piece;
    }
}

}  // namespace
