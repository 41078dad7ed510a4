// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ogg Vorbis encoding of a rendered loop, and reading its seam back.
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "synth.h"

namespace audiogen {

namespace {

constexpr size_t CHUNK = 4096;  // samples handed to the encoder at a time

bool write_page(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// The encoder keeps half a long block before the first sample, which no
// decoder ever outputs; left alone it fills that lead-in by extrapolating
// the start backwards. Filling it with the end of the loop instead (and
// marking it done) codes the start against the music that really comes
// before it when the piece loops.
void prime_with_loop_end(vorbis_dsp_state& vd, const std::vector<float>& left, const std::vector<float>& right) {
    const size_t lead = std::min(static_cast<size_t>(vd.pcm_current), left.size());
    for (size_t i = 0; i < lead; i++) {
        vd.pcm[0][vd.pcm_current - lead + i] = left[left.size() - lead + i];
        vd.pcm[1][vd.pcm_current - lead + i] = right[right.size() - lead + i];
    }
    vd.preextrapolate = 1;
}

// Hands `count` samples from position `from` to the encoder.
void feed(vorbis_dsp_state& vd, const std::vector<float>& left, const std::vector<float>& right, size_t from,
          size_t count) {
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(count));
    for (size_t i = 0; i < count; i++) {
        buf[0][i] = left[from + i];
        buf[1][i] = right[from + i];
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(count));
}

}  // namespace

std::string write_loop_ogg(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
                           float quality, const std::vector<std::pair<std::string, std::string>>& comments) {
    if (left.empty() || left.size() != right.size()) return "nothing to encode";
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, RATE, quality) != 0) {
        vorbis_info_clear(&vi);
        return "vorbis encoder set-up failed";
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (const auto& [key, value] : comments) vorbis_comment_add_tag(&vc, key.c_str(), value.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    prime_with_loop_end(vd, left, right);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x514d);

    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) {
        ogg_packet head, head_comment, head_code;
        vorbis_analysis_headerout(&vd, &vc, &head, &head_comment, &head_code);
        ogg_stream_packetin(&os, &head);
        ogg_stream_packetin(&os, &head_comment);
        ogg_stream_packetin(&os, &head_code);
        ogg_page page;
        while (ok && ogg_stream_flush(&os, &page)) ok = write_page(f, page);

        size_t fed = 0;
        bool done = false;
        while (ok && !done) {
            const size_t n = std::min(CHUNK, left.size() - fed);
            if (n == 0) {
                vorbis_analysis_wrote(&vd, 0);
                done = true;
            } else {
                feed(vd, left, right, fed, n);
                fed += n;
            }
            while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                ogg_packet packet;
                while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
                    ogg_stream_packetin(&os, &packet);
                    while (ok && ogg_stream_pageout(&os, &page)) ok = write_page(f, page);
                }
            }
        }
        while (ok && ogg_stream_flush(&os, &page)) ok = write_page(f, page);
        ok = std::fclose(f) == 0 && ok;
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!ok) {
        std::remove(temp.c_str());
        return "cannot write " + path;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) return "cannot rename " + temp;
    return "";
}

bool read_seam(const std::string& path, float first[2], float last[2], long& length) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    bool ok = ov_info(&vf, -1)->channels == 2;
    length = static_cast<long>(ov_pcm_total(&vf, -1));
    float** pcm = nullptr;
    int section = 0;
    ok = ok && length > 0 && ov_read_float(&vf, &pcm, 1, &section) == 1;
    if (ok) {
        first[0] = pcm[0][0];
        first[1] = pcm[1][0];
    }
    ok = ok && ov_pcm_seek(&vf, length - 1) == 0 && ov_read_float(&vf, &pcm, 1, &section) == 1;
    if (ok) {
        last[0] = pcm[0][0];
        last[1] = pcm[1][0];
    }
    ov_clear(&vf);
    return ok;
}

}  // namespace audiogen
