// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game-state register and the state file. A state file is the frame
// number, every register block byte for byte, the platform's random stream
// and draw state, and the log of picture loads (so a new process gets the
// same picture handles), behind a header naming the build's layout and
// followed by a checksum.
#include "app/game_state.h"

#include "app/stage_hooks.h"
#include "audio/audio.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "core/camera.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/shake.h"
#include "core/shared_images.h"
#include "core/sounds.h"
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/emitters.h"
#include "front/endings.h"
#include "front/options.h"
#include "front/story.h"
#include "front/story_script.h"
#include "front/title.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "player/hud.h"
#include "player/items.h"
#include "world/enemies.h"
#include "world/map.h"
#include "world/stage_images.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// Private state of each layer, handed out by the file that owns it.
namespace world {
int cell_list_state(platform::StateBlock* out);
int collision_state(platform::StateBlock* out);
int enemy_picture_state(platform::StateBlock* out);
int enemy_move_state(platform::StateBlock* out);
int blank_cell_state(platform::StateBlock* out);
}  // namespace world
namespace audio {
int music_playback_state(platform::StateBlock* out);
}  // namespace audio
namespace player {
int heroine_picture_state(platform::StateBlock* out);
int item_picture_state(platform::StateBlock* out);
}  // namespace player
namespace front {
int options_state(platform::StateBlock* out);
int keyboard_page_state(platform::StateBlock* out);
int ending_picture_state(platform::StateBlock* out);
int pause_state(platform::StateBlock* out);
}  // namespace front
namespace app {
int countdown_state(platform::StateBlock* out);
int load_error_state(platform::StateBlock* out);
}  // namespace app

namespace app {

namespace {

// A public record of the game as a block; only plain copyable records.
template <class T>
constexpr platform::StateBlock block(const char* name, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return platform::StateBlock{name, &value, sizeof value};
}

using PrivateState = int (*)(platform::StateBlock* out);

// Every piece of mutable game state. Not listed, because they are not game
// state: the tables of constants, what start-up wires together (the damage
// sources, the sound device), the runner's own settings (keys fixed to the
// defaults), the frame-rate readout and the screenshot notice, and the
// per-draw scratch lists of the effect draw, rebuilt every frame.
constexpr int MAX_BLOCKS = 96;         // the whole register
constexpr int MAX_PRIVATE_BLOCKS = 8;  // the most one file's state function hands out

// The public records, layer by layer.
const platform::StateBlock PUBLIC_BLOCKS[] = {
    // core: the game flow, camera, input holds, settings, shake, sounds, shared pictures
    block("core.flow", core::flow),
    block("core.camera_x", core::camera_x),
    block("core.camera_y", core::camera_y),
    block("core.camera_hold", core::camera_hold),
    block("core.config", core::config),
    block("core.saved_config", core::saved_config),
    block("core.key_hold", core::key_hold),
    block("core.pad_hold", core::pad_hold),
    block("core.raw_keys", core::raw_keys),
    block("core.raw_pad_mask", core::raw_pad_mask),
    block("core.screen_shake", core::screen_shake),
    block("core.shake_x", core::shake_x),
    block("core.shake_y", core::shake_y),
    block("core.sound_requests", core::sound_requests),
    block("core.music_state", core::music_state),
    block("core.shared", core::shared),
    block("core.hud_images", core::hud_images),
    // world: the map, the switch, the enemies, the stage pictures
    block("world.stage_cells", world::stage_cells),
    block("world.stage_switch", world::stage_switch),
    block("world.map_columns", world::map_columns),
    block("world.map_last_row", world::map_last_row),
    block("world.map_pixel_width", world::map_pixel_width),
    block("world.map_pixel_height", world::map_pixel_height),
    block("world.enemy_placements", world::enemy_placements),
    block("world.enemy_slots", world::enemy_slots),
    block("world.stage_images", world::stage_images),
    // effects
    block("effects.effect_slots", effects::effect_slots),
    block("effects.emitter_slots", effects::emitter_slots),
    block("effects.follow", effects::follow),
    block("effects.report", effects::report),
    block("effects.effect_images", effects::effect_images),
    // player
    block("player.heroine", player::heroine),
    block("player.heroine_action", player::heroine_action),
    block("player.anchor_chain", player::anchor_chain),
    block("player.swing_length", player::length),
    block("player.sparks", player::sparks),
    block("player.item_slots", player::item_slots),
    block("player.chain_images", player::chain_images),
    // boss
    block("boss.boss_record", boss::boss_record),
    block("boss.move_state", boss::move_state),
    block("boss.bullet_block", boss::bullet_block),
    block("boss.pose_sets", boss::pose_sets),
    block("boss.bullet_frames", boss::bullet_frames),
    // front: menus, story, endings
    block("front.title_cursor", front::title_cursor),
    block("front.title_images", front::title_images),
    block("front.option_cursor", front::option_cursor),
    block("front.save_failed_frames", front::save_failed_frames),
    block("front.special", front::special),
    block("front.story_runner", front::story_runner),
    block("front.story_images", front::story_images),
    block("front.story_store", front::story_store),
};

// The private state, each owned by its file.
constexpr PrivateState PRIVATE_BLOCKS[] = {
    world::cell_list_state,     world::collision_state,        world::enemy_picture_state,
    world::enemy_move_state,    world::blank_cell_state,       audio::music_playback_state,
    player::heroine_picture_state, player::item_picture_state, front::options_state,
    front::keyboard_page_state, front::ending_picture_state,   front::pause_state,
    app::countdown_state,       app::load_error_state,
};

platform::StateBlock all_blocks[MAX_BLOCKS];
int block_count = 0;

// Gathers the register once: the public records, the private ones and the platform's.
// Adds one block; a register that outgrows its table stops the program
// rather than leaving a record out of every state.
void add_block(const platform::StateBlock& b) {
    if (block_count == MAX_BLOCKS) {
        std::fprintf(stderr, "game state: more than %d blocks; raise MAX_BLOCKS\n", MAX_BLOCKS);
        std::abort();
    }
    all_blocks[block_count++] = b;
}

void gather_blocks() {
    if (block_count > 0) return;
    for (const platform::StateBlock& b : PUBLIC_BLOCKS) add_block(b);
    for (PrivateState f : PRIVATE_BLOCKS) {
        platform::StateBlock got[MAX_PRIVATE_BLOCKS];
        const int n = f(got);
        if (n > MAX_PRIVATE_BLOCKS) {
            std::fprintf(stderr, "game state: a file hands out more than %d blocks\n", MAX_PRIVATE_BLOCKS);
            std::abort();
        }
        for (int i = 0; i < n; i++) add_block(got[i]);
    }
    const platform::StateBlock* own = nullptr;
    const int n = platform::platform_state_blocks(&own);
    for (int i = 0; i < n; i++) add_block(own[i]);
}

// ------------------------------------------------------------ the file

constexpr char MAGIC[8] = {'Q', 'M', 'S', 'T', 'A', 'T', 'E', '\n'};
constexpr uint32_t FORMAT_VERSION = 1;
#ifndef QM_VERSION
#define QM_VERSION "unknown"
#endif

uint64_t fnv1a(const void* data, size_t size, uint64_t h = 14695981039346656037ull) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; i++) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The build's layout: its version and every block's name and size. A state
// from a build that differs in any of them is refused.
uint64_t layout_id() {
    uint64_t h = fnv1a(QM_VERSION, std::strlen(QM_VERSION));
    for (int i = 0; i < block_count; i++) {
        h = fnv1a(all_blocks[i].name, std::strlen(all_blocks[i].name), h);
        const uint64_t size = all_blocks[i].size;
        h = fnv1a(&size, sizeof size, h);
    }
    const uint64_t entry = sizeof(platform::PictureLogEntry);
    return fnv1a(&entry, sizeof entry, h);
}

struct Header {
    char magic[8];
    uint32_t format;
    uint32_t block_count;
    uint64_t layout;
    int64_t frame;
    int64_t picture_calls;
};
static_assert(std::is_trivially_copyable_v<Header>);

// Copies size bytes to out at *at and moves *at on.
void put(std::vector<uint8_t>* out, size_t* at, const void* data, size_t size) {
    if (size > 0) std::memcpy(out->data() + *at, data, size);
    *at += size;
}

// A reader over the bytes that never reads past their end.
struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    bool take(void* out, size_t size) {
        if (size > bytes.size() - at) return false;
        std::memcpy(out, bytes.data() + at, size);
        at += size;
        return true;
    }
    const uint8_t* skip(size_t size) {
        if (size > bytes.size() - at) return nullptr;
        const uint8_t* p = bytes.data() + at;
        at += size;
        return p;
    }
};

// Makes the picture handles the saved records name mean what they meant.
// In a new process the saved log continues this process's calls so far:
// the rest of it is made again. In the process that saved the state (going
// back to an earlier state), this process's calls continue the saved log:
// every handle it names is still there, unless a picture was freed since.
bool rebuild_pictures(const std::vector<platform::PictureLogEntry>& saved) {
    const int done = platform::picture_log_length();
    const int count = static_cast<int>(saved.size());
    const platform::PictureLogEntry* now = platform::picture_log();
    const int common = done < count ? done : count;
    if (std::memcmp(now, saved.data(), sizeof(platform::PictureLogEntry) * common) != 0) return false;
    if (done <= count) return platform::replay_picture_log(saved.data(), done, count);
    for (int i = count; i < done; i++) {
        if (now[i].call == platform::PICTURE_DELETE) return false;
    }
    return true;
}

}  // namespace

int game_state_blocks(const platform::StateBlock** out) {
    gather_blocks();
    *out = all_blocks;
    return block_count;
}

bool save_game_state(long frame, std::vector<uint8_t>* out, std::string* error) {
    gather_blocks();
    if (!platform::picture_log_complete()) {
        *error = "too many picture loads to rebuild them (the picture log is full)";
        return false;
    }
    Header h{};
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.format = FORMAT_VERSION;
    h.block_count = static_cast<uint32_t>(block_count);
    h.layout = layout_id();
    h.frame = frame;
    h.picture_calls = platform::picture_log_length();
    const size_t log_bytes = sizeof(platform::PictureLogEntry) * static_cast<size_t>(h.picture_calls);
    size_t total = sizeof h + log_bytes + sizeof(uint64_t);
    for (int i = 0; i < block_count; i++) total += all_blocks[i].size;
    out->assign(total, 0);
    size_t at = 0;
    put(out, &at, &h, sizeof h);
    for (int i = 0; i < block_count; i++) put(out, &at, all_blocks[i].data, all_blocks[i].size);
    put(out, &at, platform::picture_log(), log_bytes);
    const uint64_t sum = fnv1a(out->data(), at);
    put(out, &at, &sum, sizeof sum);
    return true;
}

// Checks everything before changing anything: the header, the length, the
// checksum, and that this process's picture calls so far begin the saved log.
bool load_game_state(const std::vector<uint8_t>& bytes, long* frame, std::string* error) {
    gather_blocks();
    Reader r{bytes};
    Header h{};
    if (!r.take(&h, sizeof h) || std::memcmp(h.magic, MAGIC, sizeof MAGIC) != 0) {
        *error = "not a game state file";
        return false;
    }
    if (h.format != FORMAT_VERSION || h.layout != layout_id() || h.block_count != uint32_t(block_count)) {
        *error = "made by another build of the game (version " QM_VERSION " cannot read it)";
        return false;
    }
    uint64_t sum = 0;
    if (bytes.size() >= sizeof h + sizeof sum) std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
    if (bytes.size() < sizeof h + sizeof sum || fnv1a(bytes.data(), bytes.size() - sizeof sum) != sum) {
        *error = "damaged or cut short (its checksum does not match)";
        return false;
    }
    size_t blocks_size = 0;
    for (int i = 0; i < block_count; i++) blocks_size += all_blocks[i].size;
    const uint8_t* blocks = r.skip(blocks_size);
    if (h.picture_calls < 0 || h.picture_calls > platform::PICTURE_LOG_CAPACITY || blocks == nullptr) {
        *error = "damaged or cut short";
        return false;
    }
    const size_t log_bytes = sizeof(platform::PictureLogEntry) * static_cast<size_t>(h.picture_calls);
    const uint8_t* log_data = r.skip(log_bytes);
    if (log_data == nullptr || bytes.size() - r.at != sizeof(uint64_t) || h.frame < 0) {
        *error = "damaged or cut short";
        return false;
    }
    std::vector<platform::PictureLogEntry> log(static_cast<size_t>(h.picture_calls));
    if (log_bytes > 0) std::memcpy(log.data(), log_data, log_bytes);
    if (!rebuild_pictures(log)) {
        *error = "saved with other pictures (another data folder, or a file changed since?)";
        return false;
    }
    for (int i = 0; i < block_count; i++) {
        std::memcpy(all_blocks[i].data, blocks, all_blocks[i].size);
        blocks += all_blocks[i].size;
    }
    audio::reopen_music();
    *frame = static_cast<long>(h.frame);
    return true;
}

bool write_game_state_file(const char* path, long frame, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!save_game_state(frame, &bytes, error)) {
        *error = std::string(path) + ": " + *error;
        return false;
    }
    std::FILE* f = std::fopen(path, "wb");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && std::fclose(f) != 0) ok = false;
    if (!ok) *error = std::string("cannot write ") + path;
    return ok;
}

bool read_game_state_file(const char* path, long* frame, std::string* error) {
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        *error = std::string("cannot read ") + path;
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (read_error) {
        *error = std::string("cannot read ") + path;
        return false;
    }
    if (!load_game_state(bytes, frame, error)) {
        *error = std::string(path) + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace app
