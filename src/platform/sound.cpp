// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound: a fixed table of sounds with a few voices each, mixed by our own
// mixer at 44100 Hz stereo s16. WAV files are checked and converted into
// memory at load; Ogg Vorbis files stay on disk and each voice streams the
// file through its own decoder as it is mixed, so a long piece costs no
// more to load than a short one. The mixer runs in SDL's audio callback, or
// (headless) only when the runner calls mix_audio, so that "is playing" is
// deterministic.
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/internal.h"

namespace platform {

namespace {

constexpr int MAX_VOICES = 16;                   // overlapping plays of one sound
constexpr int MIX_CHUNK = 1024;                  // frames mixed per pass
constexpr size_t MAX_WAV_BYTES = 256u << 20;     // converted PCM of one WAV
constexpr long MAX_WAV_FILE_BYTES = 64L << 20;   // a WAV file as read from disk
constexpr long MAX_OGG_BYTES = 64L << 20;        // size of one Ogg file
constexpr int MIN_WAV_RATE = 1000;               // slower rates would expand a tiny file into
constexpr int MAX_WAV_RATE = 384000;             // seconds of resampling work at load
constexpr size_t RIFF_HEADER_BYTES = 12;         // "RIFF", size, "WAVE"
constexpr size_t CHUNK_HEADER_BYTES = 8;         // id, size
constexpr int OGG_BLOCK_BYTES = 8192;            // one ov_read
constexpr int MAX_OGG_CHANNELS = 8;
constexpr int MAX_OGG_RATE = 384000;
constexpr int FRACTION_ONE = 1 << 16;            // resampler fixed point

// One voice's Vorbis decoder reading its own handle on the sound's file
// front to back, with a linear resampler to the output rate. The stream is
// opened unseekable, so opening reads the headers only; playing from the
// start again reopens it.
struct OggStream {
    OggVorbis_File vf;
    FILE* fp;
    bool open;            // vf and fp are live
    bool at_start;        // nothing decoded since the stream was opened
    int16_t block[OGG_BLOCK_BYTES / 2];
    int block_frames, block_pos;
    int channels, rate;
    uint32_t step;        // source frames per output frame, 16.16
    uint32_t frac;        // position between a and b, 16.16
    int16_t a[2], b[2];   // the two source frames around the position
    bool primed;
};

struct Voice {
    bool playing;
    bool loop;
    bool restart;      // Ogg: seek to the start before the next mix
    uint64_t started;  // play order, to reuse the oldest voice
    int64_t pos;       // WAV: next frame
    OggStream* ogg;
};
static_assert(std::is_trivially_copyable_v<Voice>);

enum SoundKind : uint8_t { SOUND_FREE = 0, SOUND_WAV = 1, SOUND_OGG = 2 };

struct Sound {
    SoundKind kind;
    int voice_count;
    int gain;           // volume * 65536 / 255
    int loop_ms;
    int16_t* pcm;       // WAV: stereo frames at AUDIO_RATE (SDL_malloc'd)
    int64_t frames;
    char* ogg_path;     // Ogg: the resolved file name (malloc'd)
    bool prepared;      // opened by prepare_sound, waiting for its load_sound
    Voice voices[MAX_VOICES];
};
static_assert(std::is_trivially_copyable_v<Sound>);

Sound sounds[MAX_SOUNDS];
SDL_AudioDeviceID device = 0;
bool windowed = false;  // a window's game: without a device, sound still keeps game time
uint64_t play_serial = 0;
int32_t mix_acc[MIX_CHUNK * 2];
int16_t silent_out[AUDIO_FRAMES_PER_GAME_FRAME * 2];

// Holds the audio callback off while the game changes sound state.
struct AudioLock {
    AudioLock() {
        if (device != 0) SDL_LockAudioDevice(device);
    }
    ~AudioLock() {
        if (device != 0) SDL_UnlockAudioDevice(device);
    }
};

Sound* sound_at(int handle) {
    if (handle < 0 || handle >= MAX_SOUNDS || sounds[handle].kind == SOUND_FREE) return nullptr;
    return &sounds[handle];
}

int gain_of(int volume) { return SDL_clamp(volume, 0, 255) * 65536 / 255; }

// ------------------------------------------------------------------ Ogg reading

size_t ogg_read(void* ptr, size_t size, size_t count, void* source) {
    return std::fread(ptr, size, count, static_cast<FILE*>(source));
}

// No seek: vorbisfile then reads the headers only and never scans the file.
const ov_callbacks OGG_STREAM_CALLBACKS = {ogg_read, nullptr, nullptr, nullptr};

bool usable_info(const vorbis_info* info) {
    return info != nullptr && info->channels >= 1 && info->channels <= MAX_OGG_CHANNELS && info->rate > 0 &&
           info->rate <= MAX_OGG_RATE;
}

void ogg_close(OggStream* s) {
    if (!s->open) return;
    ov_clear(&s->vf);
    std::fclose(s->fp);
    s->fp = nullptr;
    s->open = false;
}

// (Re)opens the stream at the start of the file; false when it cannot be
// read as Vorbis.
bool ogg_open(OggStream* s, const char* path) {
    ogg_close(s);
    s->block_frames = s->block_pos = 0;
    s->fp = std::fopen(path, "rb");
    if (s->fp == nullptr) return false;
    if (ov_open_callbacks(s->fp, &s->vf, nullptr, 0, OGG_STREAM_CALLBACKS) != 0) {
        std::fclose(s->fp);
        s->fp = nullptr;
        return false;
    }
    s->open = true;
    s->at_start = true;
    if (!usable_info(ov_info(&s->vf, -1))) {
        ogg_close(s);
        return false;
    }
    return true;
}

// Decodes the next block; false at the end of the stream or on a hard error.
bool ogg_refill(OggStream* s) {
    if (!s->open) return false;
    for (int tries = 0; tries < 8; tries++) {
        int section = 0;
        long bytes = ov_read(&s->vf, reinterpret_cast<char*>(s->block), sizeof s->block, 0, 2, 1, &section);
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) return false;
        vorbis_info* info = ov_info(&s->vf, -1);
        if (!usable_info(info)) return false;
        s->at_start = false;
        s->channels = info->channels;
        s->rate = int(info->rate);
        s->step = uint32_t((uint64_t(s->rate) << 16) / AUDIO_RATE);
        s->block_frames = int(bytes / (2 * s->channels));
        s->block_pos = 0;
        if (s->block_frames > 0) return true;
    }
    return false;
}

// Back to the start of the file, then `frame` source frames on (decoded and
// dropped). A loop point past the end plays from the start.
bool ogg_restart(const char* path, OggStream* s, int64_t frame) {
    if (!ogg_open(s, path)) return false;
    while (frame > 0) {
        if (s->block_pos >= s->block_frames && !ogg_refill(s)) return ogg_open(s, path);
        int64_t skip = SDL_min(frame, int64_t(s->block_frames - s->block_pos));
        s->block_pos += int(skip);
        frame -= skip;
    }
    return true;
}

// The next source frame as stereo; at the end a looping voice goes back to
// its loop point. False when the voice has ended.
bool ogg_next_frame(const Sound& snd, Voice& v, int16_t out[2]) {
    OggStream* s = v.ogg;
    if (s->block_pos >= s->block_frames && !ogg_refill(s)) {
        if (!v.loop) return false;
        if (!ogg_restart(snd.ogg_path, s, int64_t(snd.loop_ms) * s->rate / 1000)) return false;
        if (s->block_pos >= s->block_frames && !ogg_refill(s)) return false;  // nothing to play: end rather than spin
    }
    const int16_t* f = s->block + s->block_pos * s->channels;
    out[0] = f[0];
    out[1] = s->channels > 1 ? f[1] : f[0];
    s->block_pos++;
    return true;
}

void mix_ogg_voice(const Sound& snd, Voice& v, int32_t* acc, int frames) {
    OggStream* s = v.ogg;
    if (v.restart) {
        v.restart = false;
        s->primed = false;
        if (!s->at_start && !ogg_open(s, snd.ogg_path)) {
            v.playing = false;
            return;
        }
    }
    if (!s->primed) {
        if (!ogg_next_frame(snd, v, s->a) || !ogg_next_frame(snd, v, s->b)) {
            v.playing = false;
            return;
        }
        s->frac = 0;
        s->primed = true;
    }
    for (int i = 0; i < frames; i++) {
        for (int c = 0; c < 2; c++) {
            int32_t sample = s->a[c] + int32_t((int64_t(s->b[c] - s->a[c]) * s->frac) >> 16);
            acc[i * 2 + c] += (sample * snd.gain) >> 16;
        }
        s->frac += s->step;
        while (s->frac >= uint32_t(FRACTION_ONE)) {
            s->frac -= FRACTION_ONE;
            s->a[0] = s->b[0];
            s->a[1] = s->b[1];
            if (!ogg_next_frame(snd, v, s->b)) {
                v.playing = false;
                return;
            }
        }
    }
}

void mix_wav_voice(const Sound& snd, Voice& v, int32_t* acc, int frames) {
    int done = 0;
    while (done < frames) {
        int n = int(SDL_min(int64_t(frames - done), snd.frames - v.pos));
        const int16_t* src = snd.pcm + v.pos * 2;
        int32_t* dst = acc + done * 2;
        for (int i = 0; i < n * 2; i++) dst[i] += (src[i] * snd.gain) >> 16;
        v.pos += n;
        done += n;
        if (v.pos < snd.frames) continue;
        int64_t loop_frame = int64_t(snd.loop_ms) * AUDIO_RATE / 1000;
        if (!v.loop || snd.frames == 0) {
            v.playing = false;
            return;
        }
        v.pos = loop_frame < snd.frames ? loop_frame : 0;
    }
}

// Mixes every playing voice into out with saturation. Callers hold the lock.
void mix_locked(int16_t* out, int frames) {
    while (frames > 0) {
        int n = SDL_min(frames, MIX_CHUNK);
        std::memset(mix_acc, 0, sizeof(int32_t) * 2 * n);
        for (Sound& snd : sounds) {
            if (snd.kind == SOUND_FREE) continue;
            for (int i = 0; i < snd.voice_count; i++) {
                Voice& v = snd.voices[i];
                if (!v.playing) continue;
                if (snd.kind == SOUND_WAV) {
                    mix_wav_voice(snd, v, mix_acc, n);
                } else {
                    mix_ogg_voice(snd, v, mix_acc, n);
                }
            }
        }
        for (int i = 0; i < n * 2; i++) out[i] = int16_t(SDL_clamp(mix_acc[i], -32768, 32767));
        out += n * 2;
        frames -= n;
    }
}

void SDLCALL audio_callback(void*, Uint8* stream, int len) { mix_locked(reinterpret_cast<int16_t*>(stream), len / 4); }

// ------------------------------------------------------------------ loading

uint32_t read_le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// True when the RIFF size and every chunk's size lie within the file's
// `size` bytes, so that no size read from the file can ask for more memory
// than the file holds.
bool wav_sizes_fit(const unsigned char* data, size_t size) {
    if (size < RIFF_HEADER_BYTES) return false;
    const uint32_t riff = read_le32(data + 4);
    if (riff < 4 || riff > size - CHUNK_HEADER_BYTES) return false;
    const size_t end = CHUNK_HEADER_BYTES + riff;
    for (size_t pos = RIFF_HEADER_BYTES; end - pos >= CHUNK_HEADER_BYTES && pos < end;) {
        const uint32_t length = read_le32(data + pos + 4);
        if (length > end - pos - CHUNK_HEADER_BYTES) return false;
        pos += CHUNK_HEADER_BYTES + length + (length & 1);
    }
    return true;
}

// Reads a whole file of at most `cap` bytes into malloc'd memory.
unsigned char* read_small_file(const char* path, long cap, size_t* size) {
    FILE* fp = std::fopen(path, "rb");
    if (fp == nullptr) return nullptr;
    long length = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) length = std::ftell(fp);
    std::rewind(fp);
    unsigned char* data =
        length > 0 && length <= cap ? static_cast<unsigned char*>(std::malloc(size_t(length))) : nullptr;
    if (data != nullptr && std::fread(data, 1, size_t(length), fp) != size_t(length)) {
        std::free(data);
        data = nullptr;
    }
    std::fclose(fp);
    *size = data != nullptr ? size_t(length) : 0;
    return data;
}

// Loads a WAV whose sizes fit the file and converts it to stereo s16 at the
// output rate.
bool load_wav(const char* path, Sound* snd) {
    size_t file_size = 0;
    unsigned char* file = read_small_file(path, MAX_WAV_FILE_BYTES, &file_size);
    if (file == nullptr) return false;
    SDL_AudioSpec source;
    Uint8* wav = nullptr;
    Uint32 len = 0;
    bool loaded = wav_sizes_fit(file, file_size) &&
                  SDL_LoadWAV_RW(SDL_RWFromConstMem(file, int(file_size)), 1, &source, &wav, &len) != nullptr;
    std::free(file);
    if (!loaded) return false;
    if (source.freq < MIN_WAV_RATE || source.freq > MAX_WAV_RATE) {
        SDL_FreeWAV(wav);
        return false;
    }
    SDL_AudioCVT cvt;
    int rc = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, 2, AUDIO_RATE);
    size_t capacity = size_t(len) * size_t(rc == 1 ? cvt.len_mult : 1);
    Uint8* data = rc >= 0 && capacity <= MAX_WAV_BYTES ? static_cast<Uint8*>(SDL_malloc(capacity + 4)) : nullptr;
    if (data == nullptr) {
        SDL_FreeWAV(wav);
        return false;
    }
    if (len > 0) std::memcpy(data, wav, len);
    SDL_FreeWAV(wav);
    int out_len = int(len);
    if (rc == 1) {
        cvt.buf = data;
        cvt.len = int(len);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(data);
            return false;
        }
        out_len = cvt.len_cvt;
    }
    snd->pcm = reinterpret_cast<int16_t*>(data);
    snd->frames = out_len / 4;
    return true;
}

// True when the stream holds at least one game frame of sound. Decodes that
// much from the start: a shorter piece would be reopened over a hundred
// times a frame when it loops.
bool ogg_lasts_a_frame(OggStream* s) {
    const vorbis_info* info = ov_info(&s->vf, -1);
    const int64_t needed = (int64_t(AUDIO_FRAMES_PER_GAME_FRAME) * info->rate + AUDIO_RATE - 1) / AUDIO_RATE;
    int64_t frames = 0;
    while (frames < needed && ogg_refill(s)) frames += s->block_frames;
    return frames >= needed;
}

// Opens one stream per voice on the file; each reads only the headers now,
// the first also a frame's worth of sound to see that there is that much.
bool load_ogg(const char* path, Sound* snd) {
    FILE* fp = std::fopen(path, "rb");
    if (fp == nullptr) return false;
    long size = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) size = std::ftell(fp);
    std::fclose(fp);
    if (size <= 0 || size > MAX_OGG_BYTES) return false;
    size_t chars = std::strlen(path) + 1;
    snd->ogg_path = static_cast<char*>(std::malloc(chars));
    if (snd->ogg_path == nullptr) return false;
    std::memcpy(snd->ogg_path, path, chars);
    for (int i = 0; i < snd->voice_count; i++) {
        auto* s = static_cast<OggStream*>(std::calloc(1, sizeof(OggStream)));
        if (s == nullptr) return false;
        snd->voices[i].ogg = s;
        if (!ogg_open(s, path)) return false;
        if (i > 0) continue;
        if (!ogg_lasts_a_frame(s)) {
            std::fprintf(stderr, "%s is shorter than one frame of sound (%d samples at %d Hz): not played\n", path,
                         AUDIO_FRAMES_PER_GAME_FRAME, AUDIO_RATE);
            return false;
        }
        if (!ogg_open(s, path)) return false;  // back to the start
    }
    return true;
}

// Frees what a sound holds and marks its slot free. Callers hold the lock.
void free_sound(Sound& snd) {
    for (Voice& v : snd.voices) {
        if (v.ogg == nullptr) continue;
        ogg_close(v.ogg);
        std::free(v.ogg);
    }
    SDL_free(snd.pcm);
    std::free(snd.ogg_path);
    snd = Sound{};
}

// Points standard error at /dev/null and returns the old descriptor (or -1):
// the audio back-ends print a screen of probing errors when no device exists.
int silence_stderr() {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    if (null_fd >= 0) close(null_fd);
    return saved;
}

void restore_stderr(int saved) {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace

// Opens the audio device; without one the game plays silent and says so once.
void sound_init(bool open_device) {
    play_serial = 0;
    windowed = open_device;
    if (!open_device) return;
    const int saved = silence_stderr();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want = {};
        want.freq = AUDIO_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = audio_callback;
        SDL_AudioSpec have;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    restore_stderr(saved);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    } else {
        std::fprintf(stderr, "quellmark: no sound device (%s); playing without sound\n", SDL_GetError());
    }
}

void sound_shutdown() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    for (Sound& snd : sounds) {
        if (snd.kind != SOUND_FREE) free_sound(snd);
    }
}

void advance_silent_sound() {
    if (device == 0 && windowed) mix_locked(silent_out, AUDIO_FRAMES_PER_GAME_FRAME);
}

namespace {

// The slot of a prepared Ogg sound of the resolved file with as many
// voices as `buffers` gives, or -1.
int prepared_slot(const char* full, int buffers) {
    const int voices = SDL_clamp(buffers, 1, MAX_VOICES);
    for (int i = 0; i < MAX_SOUNDS; i++) {
        const Sound& s = sounds[i];
        if (s.prepared && s.kind == SOUND_OGG && s.voice_count == voices && std::strcmp(s.ogg_path, full) == 0) return i;
    }
    return -1;
}

}  // namespace

// Format by content: "RIFF....WAVE" or "OggS".
int load_sound(const char* path, int buffers) {
    char full[PATH_CHARS];
    if (!resolve_path(path, full, sizeof full)) return -1;
    const int waiting = prepared_slot(full, buffers);
    if (waiting >= 0) {
        AudioLock lock;
        sounds[waiting].prepared = false;
        return waiting;
    }
    int slot = 0;
    while (slot < MAX_SOUNDS && sounds[slot].kind != SOUND_FREE) slot++;
    if (slot == MAX_SOUNDS) return -1;
    unsigned char head[12] = {};
    FILE* fp = std::fopen(full, "rb");
    if (fp == nullptr) return -1;
    size_t got = std::fread(head, 1, sizeof head, fp);
    std::fclose(fp);
    bool wav = got == 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    bool ogg = got >= 4 && std::memcmp(head, "OggS", 4) == 0;
    if (!wav && !ogg) return -1;

    Sound snd = {};
    snd.kind = wav ? SOUND_WAV : SOUND_OGG;
    snd.voice_count = SDL_clamp(buffers, 1, MAX_VOICES);
    snd.gain = gain_of(DEFAULT_VOLUME);
    bool ok = wav ? load_wav(full, &snd) : load_ogg(full, &snd);
    AudioLock lock;
    if (!ok) {
        free_sound(snd);
        return -1;
    }
    sounds[slot] = snd;
    return slot;
}

void prepare_sound(const char* path, int buffers) {
    char full[PATH_CHARS];
    if (!resolve_path(path, full, sizeof full) || prepared_slot(full, buffers) >= 0) return;
    const int slot = load_sound(path, buffers);
    if (slot < 0) return;
    AudioLock lock;
    if (sounds[slot].kind == SOUND_OGG) {
        sounds[slot].prepared = true;
    } else {
        free_sound(sounds[slot]);
    }
}

// Starts a free voice, or the one that started longest ago.
void play_sound(int handle, bool loop) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd == nullptr) return;
    Voice* pick = &snd->voices[0];
    for (int i = 0; i < snd->voice_count; i++) {
        Voice& v = snd->voices[i];
        if (!v.playing) {
            pick = &v;
            break;
        }
        if (v.started < pick->started) pick = &v;
    }
    pick->playing = true;
    pick->loop = loop;
    pick->restart = true;
    pick->pos = 0;
    pick->started = ++play_serial;
}

void stop_sound(int handle) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd == nullptr) return;
    for (Voice& v : snd->voices) v.playing = false;
}

int sound_playing(int handle) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd == nullptr) return 0;
    for (const Voice& v : snd->voices) {
        if (v.playing) return 1;
    }
    return 0;
}

void release_sound(int handle) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd != nullptr) free_sound(*snd);
}

void set_sound_volume(int handle, int volume) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd != nullptr) snd->gain = gain_of(volume);
}

void set_loop_position_ms(int handle, int ms) {
    AudioLock lock;
    Sound* snd = sound_at(handle);
    if (snd != nullptr) snd->loop_ms = SDL_max(ms, 0);
}

void mix_audio(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    AudioLock lock;
    mix_locked(out, frames);
}

}  // namespace platform
