// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Platform layer: picture decoding against real-world files, file reading
// and atomic writes, random numbers, and a headless renderer whose frames
// are read back through screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "picture_fixture.h"

#include <zlib.h>

namespace fs = std::filesystem;

namespace {

// The data folder is fixed at build time through QM_TESTDATA_DIR; every test that reads from it
// starts with REQUIRE_TESTDATA, so a build without that folder skips those tests instead of
// failing them.
const fs::path TESTDATA = QM_TESTDATA_DIR;
const fs::path PNG_SUITE = TESTDATA / "png" / "suite";

// GTEST_SKIP returns from the function it sits in, so this macro only skips a test when it is
// written directly in the test body; the do/while(0) lets it stand as one statement after an if.
#define REQUIRE_TESTDATA()                                                \
    do {                                                                  \
        if (!fs::is_directory(TESTDATA)) {                                \
            GTEST_SKIP() << "no test data at " << TESTDATA;               \
        }                                                                 \
    } while (0)

// Decoded pixels in row-major order, w * h entries. Each entry holds alpha at bit 24, red at 16,
// green at 8 and blue at 0, as channel() reads them. rc starts at -1, so a Picture that was never
// decoded reads as a failure.
struct Picture {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    int rc = -1;
    // at() does no bounds check: x must lie in [0, w) and y in [0, h). For a 32-wide picture,
    // at(3, 2) reads px[2 * 32 + 3] = px[67].
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// The decoder's return code is stored in rc next to the pixels; the tests check rc before they
// trust px, w or h.
Picture decode(const fs::path& p) {
    Picture pic;
    pic.rc = platform::decode_image_file(p.c_str(), &pic.px, &pic.w, &pic.h);
    return pic;
}

// Extracts one 8-bit channel by shift: 24 gives alpha, 16 red, 8 green, 0 blue. For example,
// channel(0xff804020, 16) gives 0x80 = 128.
int channel(uint32_t c, int shift) { return int((c >> shift) & 0xff); }

// A folder of its own for each test, removed afterwards.
class PlatformFiles : public ::testing::Test {
protected:
    // The folder name is made from the process id, the suite name and the test name, so parallel
    // runs and separate tests never share files.
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("qm-platform-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Anything left by an earlier run with the same process id and test name is removed before
        // the folder is made fresh.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // PlatformHeadless shuts the platform down before it calls this, so no file opened by the
    // platform is still in use when the folder is removed.
    void TearDown() override { fs::remove_all(dir); }
    // The unnamed ofstream is destroyed at the end of the full expression, which flushes and
    // closes it, so the file is complete on disk before its path is returned.
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

// Binary mode keeps \r\n pairs and any other bytes exactly as stored. A file that cannot be opened
// yields an empty string.
std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// ------------------------------------------------------------------ pictures

TEST(PlatformPng, SuiteDecodesAndInterlacedMatchesPlain) {
    REQUIRE_TESTDATA();
    // Counts the files that decoded. The check at the end requires at least 60, so an empty or
    // misplaced suite folder cannot pass without testing anything.
    int decoded = 0;
    for (const auto& entry : fs::directory_iterator(PNG_SUITE)) {
        if (entry.path().extension() != ".png") continue;
        std::string name = entry.path().filename();
        Picture pic = decode(entry.path());
        ASSERT_EQ(pic.rc, 0) << name;
        // Whatever the colour type or bit depth, the decoder must hand back exactly one 32-bit
        // pixel for each of the w * h positions.
        ASSERT_EQ(pic.px.size(), size_t(pic.w) * pic.h) << name;
        decoded++;
        // Properties every file of a kind must have.
        bool gray = name.find("n0g") != std::string::npos;
        // Kinds are told apart by the file name. Alpha files contain n4a or n6a. Files with a tRNS
        // chunk start with "ft" or "ift"; rfind(x, 0) == 0 is a prefix test.
        bool has_alpha = name.find("n4a") != std::string::npos || name.find("n6a") != std::string::npos;
        bool has_trns = name.rfind("ft", 0) == 0 || name.rfind("ift", 0) == 0;
        // Gathers every alpha value that appears in the file, so the checks below can demand
        // either full opacity or at least one fully transparent pixel.
        std::set<int> alphas;
        for (uint32_t c : pic.px) {
            alphas.insert(channel(c, 24));
            if (gray) {
                // A grey file must decode with red, green and blue equal in every pixel.
                ASSERT_TRUE(channel(c, 16) == channel(c, 8) && channel(c, 8) == channel(c, 0)) << name;
            }
        }
        // A file with neither an alpha channel nor tRNS must decode fully opaque: the set of
        // alphas is exactly {255}.
        if (!has_alpha && !has_trns) {
            EXPECT_EQ(alphas, std::set<int>{255}) << name;
        }
        // For these names, tRNS must actually produce pixels with alpha 0, and not only ones that
        // are partly faded.
        if (name.find("tbb") != std::string::npos || name.find("tp1") != std::string::npos) {
            EXPECT_TRUE(alphas.count(0)) << name << ": tRNS must give transparent pixels";
        }
        // A name that starts with 'i' is compared with the file named without that first letter,
        // when that file exists. Every other file stops here, after the per-kind checks above.
        if (name[0] != 'i' || !fs::exists(PNG_SUITE / name.substr(1))) continue;
        Picture plain = decode(PNG_SUITE / name.substr(1));
        ASSERT_EQ(plain.rc, 0) << name;
        EXPECT_EQ(pic.w, plain.w) << name;
        EXPECT_EQ(pic.h, plain.h) << name;
        // Interlaced and plain decodes must match pixel for pixel, alpha included; no tolerance is
        // allowed.
        EXPECT_TRUE(pic.px == plain.px) << name << " differs from its non-interlaced twin";
    }
    EXPECT_GE(decoded, 60);
}

TEST(PlatformPng, OneBitGrayIsPureBlackAndWhite) {
    REQUIRE_TESTDATA();
    // A 1-bit grey picture may contain only opaque black and opaque white; the set of colours must
    // be exactly those two values.
    Picture pic = decode(PNG_SUITE / "basn0g01.png");
    ASSERT_EQ(pic.rc, 0);
    std::set<uint32_t> colours(pic.px.begin(), pic.px.end());
    EXPECT_EQ(colours, (std::set<uint32_t>{0xff000000u, 0xffffffffu}));
}

// Each file in the crashers folder must either be refused with -1 or decode to a buffer of
// consistent size. A crash inside the decoder would end the whole test run.
TEST(PlatformPng, CrashersAreRefusedOrDecoded) {
    REQUIRE_TESTDATA();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(TESTDATA / "png" / "crashers")) {
        if (entry.path().extension() != ".png") continue;
        Picture pic = decode(entry.path());
        EXPECT_TRUE(pic.rc == -1 || (pic.rc == 0 && pic.px.size() == size_t(pic.w) * pic.h))
            << entry.path().filename();
        files++;
    }
    // A lower bound on the number of files, so a missing folder cannot pass with nothing checked.
    EXPECT_GE(files, 20);
}

// One JPEG test file and whether it is expected to decode (rc 0) or be refused.
struct JpegCase {
    const char* file;
    bool decodes;
};

TEST(PlatformJpeg, DecodesEightBitRefusesTwelveBitAndTruncated) {
    REQUIRE_TESTDATA();
    const JpegCase cases[] = {
        {"testorig.jpg", true},   // baseline
        {"testimgint.jpg", true}, // another encoding of the same picture
        {"testimgari.jpg", true}, // arithmetic coding
        {"monkey12.jpg", false},  // 12-bit samples
        {"truncated.jpg", false}, // cut off part way: refused, not shown half grey
    };
    for (const JpegCase& c : cases) {
        Picture pic = decode(TESTDATA / "jpeg" / c.file);
        // Success is compared with the expectation both ways, so a file that should be refused
        // fails the test if it decodes.
        EXPECT_EQ(pic.rc == 0, c.decodes) << c.file;
        // Every encoding that decodes is the same picture, so each must come out 227 x 149.
        if (pic.rc == 0) {
            EXPECT_EQ(pic.w, 227) << c.file;
            EXPECT_EQ(pic.h, 149) << c.file;
        }
    }
}

// The JPEG with the size in its frame header replaced (its data then no
// longer matches, but a refused size is never decoded).
std::string with_jpeg_size(std::string jpeg, uint16_t w, uint16_t h) {
    // Walks the JPEG segments, starting at offset 2 just after the start-of-image marker. At i
    // there is 0xFF, at i+1 the marker type, and at i+2..i+3 the big-endian segment length, which
    // counts the two length bytes themselves. The bound i + 9 < size keeps the byte read at i + 8
    // inside the string.
    for (size_t i = 2; i + 9 < jpeg.size();) {
        const auto marker = uint8_t(jpeg[i + 1]);
        // Markers 0xC0 to 0xC2 are frame headers. After the two length bytes and one precision
        // byte come the height at i+5..i+6 and then the width at i+7..i+8, each a big-endian
        // 16-bit value.
        if (marker >= 0xc0 && marker <= 0xc2) {
            jpeg[i + 5] = char(h >> 8), jpeg[i + 6] = char(h & 0xff);
            jpeg[i + 7] = char(w >> 8), jpeg[i + 8] = char(w & 0xff);
            return jpeg;
        }
        // Skips the two marker bytes plus the segment length. For example, a length of 0x0010 at i
        // = 2 moves i to 2 + 2 + 16 = 20. The walk relies on segments following one another
        // directly up to the frame header.
        i += 2 + (size_t(uint8_t(jpeg[i + 2])) << 8 | uint8_t(jpeg[i + 3]));
    }
    // No frame header was found: the test is marked failed and the bytes are returned unchanged.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// Pictures larger than the game's own (at most 2048 pixels a side and
// 2048 x 1024 pixels in all) are refused from their header and named on
// standard error, once however often they are asked for. A JPEG whose
// data ends at a marker before the picture is complete is refused like a
// truncated file.
TEST_F(PlatformFiles, OversizedAndCutPicturesAreRefused) {
    // The JPEG comes from the game data in the build tree. The size check stops the cases below
    // from being built from an empty or missing file.
    std::ifstream in(fs::path(QM_BINARY_DIR) / "dat/img/option/ob00.jpg", std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(jpeg.size(), 1000u);
    // The size cases sit on either side of the limit: 2048 x 1024 = 2,097,152 pixels is exactly
    // the largest allowed, while one more row, one more column or a height of 2049 goes past it.
    // cut.jpg keeps half of the data and then ends with an end-of-image marker; it is refused but
    // not named as too large.
    const struct {
        const char* name;
        std::string bytes;
        bool decodes;
        bool named;  // as too large
    } cases[] = {
        {"largest.png", black_png(2048, 1024), true, false},
        {"one-row-over.png", black_png(2048, 1025), false, true},
        {"one-column-over.png", black_png(2049, 1), false, true},
        {"tall.png", black_png(1, 2049), false, true},
        {"whole.jpg", jpeg, true, false},
        {"wide.jpg", with_jpeg_size(jpeg, 2049, 1), false, true},
        {"over.jpg", with_jpeg_size(jpeg, 2048, 1025), false, true},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2) + "\xff\xd9", false, false},
    };
    for (const auto& c : cases) {
        // Written directly and not through write(), because these bytes go into the same per-test
        // folder under several names.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        // Both decodes run inside one capture, so the check below can tell whether a file is named
        // once or once per request.
        testing::internal::CaptureStderr();
        const Picture pic = decode(dir / c.name);
        const Picture again = decode(dir / c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pic.rc == 0, c.decodes) << c.name;
        EXPECT_EQ(again.rc, pic.rc) << c.name;
        // The message begins with the file's full path followed by " is ". find equal to rfind
        // means the text occurs at most once; when it is absent both are npos, so unnamed cases
        // pass that check too.
        const std::string line = (dir / c.name).string() + " is ";
        EXPECT_EQ(err.find(line) != std::string::npos, c.named) << c.name << ": " << err;
        EXPECT_EQ(err.find(line), err.rfind(line)) << c.name << " named twice: " << err;
    }
}

TEST(PlatformJpeg, EncodingsOfOnePictureAgree) {
    REQUIRE_TESTDATA();
    Picture a = decode(TESTDATA / "jpeg" / "testorig.jpg");
    Picture b = decode(TESTDATA / "jpeg" / "testimgint.jpg");
    ASSERT_EQ(a.rc, 0);
    ASSERT_EQ(b.rc, 0);
    ASSERT_EQ(a.px.size(), b.px.size());
    // Sums the absolute difference of red, green and blue over every pixel. Dividing by the pixel
    // count times 3 gives the mean error per channel, which must stay under 4 out of 255.
    double diff = 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i < a.px.size(); i++) {
        for (int s : {0, 8, 16}) diff += std::abs(channel(a.px[i], s) - channel(b.px[i], s));
        // A JPEG has no alpha, so every decoded pixel must be fully opaque.
        EXPECT_EQ(channel(a.px[i], 24), 255);
        colours.insert(a.px[i]);
    }
    EXPECT_LT(diff / (a.px.size() * 3), 4.0);  // same picture, not noise
    // Over 1000 distinct colours, so a decoder that returned a flat fill of the right size would
    // still fail.
    EXPECT_GT(colours.size(), 1000u);          // colour, not a flat fill
}

TEST_F(PlatformFiles, PictureFormatIsToldByContent) {
    REQUIRE_TESTDATA();
    // The names lie on purpose: a PNG saved as .dat and a JPEG saved as .png must both decode, by
    // what their bytes contain and not by their extension.
    fs::copy_file(PNG_SUITE / "basn6a08.png", dir / "picture.dat");
    fs::copy_file(TESTDATA / "jpeg" / "testorig.jpg", dir / "photo.png");
    write("text.png", "not a picture at all\n");
    write("empty.png", "");
    Picture png = decode(dir / "picture.dat");
    Picture jpg = decode(dir / "photo.png");
    EXPECT_EQ(png.rc, 0);
    EXPECT_EQ(png.w, 32);
    EXPECT_EQ(jpg.rc, 0);
    EXPECT_EQ(jpg.w, 227);
    EXPECT_EQ(decode(dir / "text.png").rc, -1);
    EXPECT_EQ(decode(dir / "empty.png").rc, -1);
    // Text, an empty file and a missing file all give -1 the same way.
    EXPECT_EQ(decode(dir / "missing.png").rc, -1);
}

// ------------------------------------------------------------------ files

TEST_F(PlatformFiles, ReaderSplitsLinesDropsOverlongTailsAndReportsEnd) {
    // The file holds a CRLF line, an LF line, a 600-character line and a last line with no line
    // end; each is a separate case for the reader.
    std::string long_line(600, 'x');
    fs::path p = write("lines.txt", "first\r\nsecond\n" + long_line + "\nlast");
    // File handles are positive; 0 means the open failed, as the bad-handle checks below show.
    int fh = platform::file_open(p.c_str());
    ASSERT_GT(fh, 0);
    // A 16-byte buffer holds at most 15 characters and a terminator. The long line therefore
    // returns its first 15 x's, the other 585 are dropped, and the next call starts at "last".
    char buf[16];
    const struct {
        int len;
        const char* text;
    } expected[] = {{5, "first"}, {6, "second"}, {15, "xxxxxxxxxxxxxxx"}, {4, "last"}};
    for (const auto& e : expected) {
        // eof stays false before every line, including the last one, which has no line end.
        EXPECT_EQ(platform::file_eof(fh), 0);
        EXPECT_EQ(platform::file_gets(fh, buf, sizeof buf), e.len);
        EXPECT_STREQ(buf, e.text);
    }
    EXPECT_NE(platform::file_eof(fh), 0);
    // Once the end is reached, both readers report -1 instead of returning stale data.
    EXPECT_EQ(platform::file_gets(fh, buf, sizeof buf), -1);
    EXPECT_EQ(platform::file_getc(fh), -1);
    platform::file_close(fh);
}

TEST_F(PlatformFiles, ReaderSeesNoPhantomLineAfterFinalLineEnd) {
    // The file ends with a line end, so the reader must set eof right after the second line;
    // otherwise the loop would count an empty third line.
    fs::path p = write("two.txt", "a\r\nb\r\n");
    int fh = platform::file_open(p.c_str());
    ASSERT_GT(fh, 0);
    char buf[8];
    int lines = 0;
    while (!platform::file_eof(fh) && platform::file_gets(fh, buf, sizeof buf) >= 0) lines++;
    EXPECT_EQ(lines, 2);
    platform::file_close(fh);
}

TEST_F(PlatformFiles, ReaderBytesTableLimitAndBadHandles) {
    // file_getc returns raw bytes as unsigned values: \r and \n are not merged, 0xff comes back as
    // 255 and not -1, and only the real end gives -1.
    fs::path p = write("bytes.bin", std::string("A\r\n\xff", 4));
    int fh = platform::file_open(p.c_str());
    ASSERT_GT(fh, 0);
    for (int expected : {int('A'), int('\r'), int('\n'), 0xff, -1}) EXPECT_EQ(platform::file_getc(fh), expected);
    platform::file_close(fh);

    // Fills every one of the MAX_FILES slots. One more open must return 0, and after closing one
    // of the handles a new open must succeed again.
    std::vector<int> open;
    for (int i = 0; i < platform::MAX_FILES; i++) open.push_back(platform::file_open(p.c_str()));
    for (int h : open) EXPECT_GT(h, 0);
    EXPECT_EQ(platform::file_open(p.c_str()), 0);  // table full
    platform::file_close(open[3]);
    open[3] = platform::file_open(p.c_str());
    EXPECT_GT(open[3], 0);
    for (int h : open) platform::file_close(h);

    char buf[4];
    // A missing file gives 0, the same value as a full table.
    EXPECT_EQ(platform::file_open((dir / "missing").c_str()), 0);
    // -1 and 0 are never handles, MAX_FILES + 1 is past the table, and 3 has no open file after
    // the closes above. Each reader call must return -1 with eof set, and close must ignore them.
    for (int bad : {-1, 0, platform::MAX_FILES + 1, 3}) {
        EXPECT_EQ(platform::file_getc(bad), -1);
        EXPECT_EQ(platform::file_gets(bad, buf, sizeof buf), -1);
        EXPECT_NE(platform::file_eof(bad), 0);
        platform::file_close(bad);
    }
}

TEST_F(PlatformFiles, AtomicWriteReplacesOrLeavesOldFileIntact) {
    fs::path p = dir / "config.cfg";
    // Writes go through "<path>.tmp" and then replace the target, so after a successful write the
    // target holds the new bytes and no .tmp file is left.
    ASSERT_EQ(platform::write_file_atomic(p.c_str(), "old", 3), 0);
    ASSERT_EQ(platform::write_file_atomic(p.c_str(), "newer", 5), 0);
    EXPECT_EQ(read_all(p), "newer");
    EXPECT_FALSE(fs::exists(dir / "config.cfg.tmp"));

    // A folder sitting in the .tmp file's place makes the write fail with -1 before the old file
    // is touched: "newer" survives, and the folder is left where it is.
    fs::create_directory(dir / "config.cfg.tmp");  // the temporary file cannot be made
    EXPECT_EQ(platform::write_file_atomic(p.c_str(), "lost", 4), -1);
    EXPECT_EQ(read_all(p), "newer");
    EXPECT_TRUE(fs::is_directory(dir / "config.cfg.tmp"));

    // A parent folder that does not exist and a null data pointer both return -1.
    EXPECT_EQ(platform::write_file_atomic((dir / "no" / "such.cfg").c_str(), "x", 1), -1);
    EXPECT_EQ(platform::write_file_atomic(p.c_str(), nullptr, 3), -1);
}

// ------------------------------------------------------------------ random

TEST(PlatformRandom, StaysInRangeAndReachesEveryValue) {
    // A fixed seed makes each run draw the same numbers, so the count checks below cannot fail by
    // chance from one run to the next.
    platform::seed_random(1234);
    // random_int(n) returns a value in 0..n inclusive. With n up to 5, 2000 draws must reach all n
    // + 1 values; n = 0 must always give 0, and n = INT_MAX must stay non-negative.
    for (int n : {0, 1, 2, 5, 100, INT_MAX}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; i++) {
            int r = platform::random_int(n);
            ASSERT_GE(r, 0) << n;
            ASSERT_LE(r, n) << n;
            seen.insert(r);
        }
        if (n <= 5) {
            EXPECT_EQ(int(seen.size()), n + 1) << n;
        }
    }
    // A negative bound is not an error: it gives 0.
    EXPECT_EQ(platform::random_int(-5), 0);
    // 100000 draws over 0..9 should give about 10000 of each value; allowing 500 either way
    // rejects an obvious bias without failing on normal spread.
    int counts[10] = {};
    for (int i = 0; i < 100000; i++) counts[platform::random_int(9)]++;
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(PlatformRandom, SeedDecidesTheSequence) {
    // Seeds the generator and records 50 draws. The same seed must repeat the sequence exactly,
    // and a different seed must change it.
    auto sequence = [](uint32_t seed) {
        platform::seed_random(seed);
        std::vector<int> v;
        for (int i = 0; i < 50; i++) v.push_back(platform::random_int(1000000));
        return v;
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
}

// ------------------------------------------------------------------ Shift-JIS

TEST(PlatformText, ShiftJisConvertsReplacesAndTruncates) {
    // out_size is the buffer size passed to the converter. The buffer is first filled with 'Z', so
    // a missing terminator or stray bytes would show in the string compare. In UTF-8, あ takes 3
    // bytes: one fits in 5 bytes with its terminator, but two would need 7, so only the first is
    // kept.
    const struct {
        const char* sjis;
        int out_size;
        const char* utf8;
    } cases[] = {
        {"abc", 16, "abc"},
        {"\x82\xa0\x83\x5c", 16, "あソ"},  // 0x5c as a trail byte is not a backslash
        {"a\xff" "b", 16, "a?b"},           // invalid byte replaced, the rest kept
        {"\x82\xa0\x82\xa2", 5, "あ"},      // no room for the second character
        {"\x82", 16, "?"},                  // lead byte without its trail
    };
    for (const auto& c : cases) {
        char out[16];
        std::memset(out, 'Z', sizeof out);
        EXPECT_STREQ(platform::sjis_to_utf8(c.sjis, out, c.out_size), c.utf8) << c.sjis;
    }
}

// ------------------------------------------------------------------ headless renderer

constexpr uint32_t BLACK = 0xff000000u;

// Options for a headless run that reads data from the given folder. dat_dir keeps the c_str
// pointer of the path, so the path must outlive the call to init; the fixture passes its own dir
// member.
platform::Options headless_in(const fs::path& dat) {
    platform::Options options;
    options.headless = true;
    options.dat_dir = dat.c_str();
    return options;
}

// Each test gets a headless platform whose data folder is the per-test folder. TearDown shuts it
// down before the folder is removed.
class PlatformHeadless : public PlatformFiles {
protected:
    void SetUp() override {
        PlatformFiles::SetUp();
        ASSERT_EQ(platform::init(headless_in(dir)), 0);
    }
    void TearDown() override {
        platform::shutdown();
        PlatformFiles::TearDown();
    }
    // The frame so far, through a screenshot file.
    Picture grab() {
        // Every call overwrites the same shot.png in the test folder and decodes it, so the result
        // is the frame as drawn so far. Each shot must have the full screen size.
        fs::path p = dir / "shot.png";
        EXPECT_EQ(platform::save_screenshot(p.c_str()), 0);
        Picture pic = decode(p);
        EXPECT_EQ(pic.rc, 0);
        EXPECT_EQ(pic.w, platform::SCREEN_W);
        EXPECT_EQ(pic.h, platform::SCREEN_H);
        return pic;
    }
    // A 64 x 64 picture of four coloured quadrants, made by capturing boxes.
    int quadrant_picture() {
        // Red top-left, green top-right, blue bottom-right and white bottom-left. Box right and
        // bottom edges are exclusive, so (0, 0, 32, 32) covers pixels 0..31. The screen is cleared
        // after capturing, so the test starts from black.
        platform::draw_box(0, 0, 32, 32, platform::color(255, 0, 0), true);
        platform::draw_box(32, 0, 64, 32, platform::color(0, 255, 0), true);
        platform::draw_box(32, 32, 64, 64, platform::color(0, 0, 255), true);
        platform::draw_box(0, 32, 32, 64, platform::color(255, 255, 255), true);
        int h = platform::make_blank_image(64, 64);
        EXPECT_GE(h, 0);
        EXPECT_EQ(platform::capture_screen(0, 0, 64, 64, h), 0);
        platform::clear_screen();
        return h;
    }
};

// Opaque colours in the same layout as decoded pixels: alpha at bit 24, then red, green and blue.
constexpr uint32_t RED = 0xffff0000u, GREEN = 0xff00ff00u, BLUE = 0xff0000ffu, WHITE = 0xffffffffu;

TEST_F(PlatformHeadless, DrawAndScreenshotRoundTrip) {
    REQUIRE_TESTDATA();
    // The test picture is 32 pixels wide, which sets the loop sizes and offsets below.
    int img = platform::load_image((PNG_SUITE / "basn2c08.png").c_str());
    ASSERT_GE(img, 0);
    int w = 0, h = 0;
    EXPECT_EQ(platform::image_size(img, &w, &h), 0);
    EXPECT_EQ(w, 32);
    platform::draw_box(10, 10, 20, 20, platform::color(255, 0, 0), true);
    platform::draw_image(100, 100, img, true);
    // At x = -16, only source columns 16..31 land on screen, so screen x 0 shows source x 16,
    // which the last check confirms.
    platform::draw_image(-16, 700, img, true);  // partly off screen: the visible part is drawn
    Picture shot = grab();
    Picture src = decode(PNG_SUITE / "basn2c08.png");
    EXPECT_EQ(shot.at(10, 10), RED);
    EXPECT_EQ(shot.at(19, 19), RED);
    // draw_box(10, 10, 20, 20) fills pixels 10..19; pixel (20, 20) must still be the black of the
    // cleared screen.
    EXPECT_EQ(shot.at(20, 20), BLACK);  // right and bottom exclusive
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) ASSERT_EQ(shot.at(100 + x, 100 + y), src.at(x, y)) << x << "," << y;
    }
    EXPECT_EQ(shot.at(0, 700), src.at(16, 0));
}

TEST_F(PlatformHeadless, InvalidAndDeletedHandlesDrawNothing) {
    REQUIRE_TESTDATA();
    int deleted = platform::load_image((PNG_SUITE / "basn2c08.png").c_str());
    platform::delete_image(deleted);
    // Loading a missing file gives -1. image_size on a bad handle returns -1 and also sets the
    // width to 0; it was 5 before the call.
    EXPECT_EQ(platform::load_image((dir / "missing.png").c_str()), -1);
    int w = 5, h = 5;
    EXPECT_EQ(platform::image_size(-1, &w, &h), -1);
    EXPECT_EQ(w, 0);
    // The values cover -1, one past the table, a very large number, a slot that was never loaded
    // and a handle that was just deleted. Every draw and delete must ignore them, capture must
    // return -1 and native_texture must return null, and the screen stays black.
    for (int bad : {-1, platform::MAX_IMAGES, 123456789, 77, deleted}) {
        platform::draw_image(10, 10, bad, true);
        platform::draw_image_f(10, 10, bad, false);
        platform::draw_rota(100, 100, 1.0, 0.5, bad, true, true);
        platform::draw_quad(0, 0, 100, 0, 100, 100, 0, 100, bad, true);
        platform::draw_stretched(0, 0, 500, 500, bad, true);
        platform::draw_sub(0, 0, 0, 0, 16, 16, bad, true);
        platform::delete_image(bad);
        EXPECT_EQ(platform::capture_screen(0, 0, 10, 10, bad), -1);
        EXPECT_EQ(platform::native_texture(bad), nullptr);
    }
    Picture shot = grab();
    for (uint32_t c : shot.px) ASSERT_EQ(c, BLACK);
}

// Loading an unchanged file again hands back the same handles (stages load
// their pictures on every entry); each load needs its own delete, and a file
// changed on disk is loaded afresh.
TEST_F(PlatformHeadless, LoadingAnUnchangedFileAgainReusesItsHandles) {
    platform::draw_box(0, 0, 64, 64, platform::color(255, 0, 0), true);
    // The file is a screenshot of the whole screen with a red box in its corner, written into the
    // test folder.
    ASSERT_EQ(platform::save_screenshot((dir / "red.png").c_str()), 0);
    const std::string red = (dir / "red.png").string();
    const int first = platform::load_image(red.c_str());
    ASSERT_GE(first, 0);
    // An unchanged file loaded twice returns the same handle and counts two uses: after the first
    // delete the size can still be read, and only the second delete frees it.
    EXPECT_EQ(platform::load_image(red.c_str()), first);
    platform::delete_image(first);
    int w = 0, h = 0;
    EXPECT_EQ(platform::image_size(first, &w, &h), 0);  // the second load still holds it
    platform::delete_image(first);
    EXPECT_EQ(platform::image_size(first, &w, &h), -1);
    const int again = platform::load_image(red.c_str());
    ASSERT_GE(again, 0);

    int cells[4], cells_again[4];
    // Arguments are the path, the number of cells, the grid across and down, and the cell size.
    // Asking twice for the same cuts returns the same handles, but those are separate from the
    // handle of the whole image.
    ASSERT_EQ(platform::load_image_cells(red.c_str(), 4, 2, 2, 32, 32, cells), 0);
    ASSERT_EQ(platform::load_image_cells(red.c_str(), 4, 2, 2, 32, 32, cells_again), 0);
    EXPECT_EQ(std::vector<int>(cells, cells + 4), std::vector<int>(cells_again, cells_again + 4));
    EXPECT_NE(cells[0], again);  // another cut of the same file is its own picture

    // A changed file (another size) is a new picture; the old handle stays valid.
    platform::clear_screen();
    // red.png is replaced with a screenshot of the cleared screen, so its contents on disk change.
    // The next load must give a new handle, and the earlier handle must still report its size.
    ASSERT_EQ(platform::save_screenshot((dir / "shot.png").c_str()), 0);
    fs::copy_file(dir / "shot.png", dir / "red.png", fs::copy_options::overwrite_existing);
    const int changed = platform::load_image(red.c_str());
    ASSERT_GE(changed, 0);
    EXPECT_NE(changed, again);
    EXPECT_EQ(platform::image_size(again, &w, &h), 0);
}

TEST_F(PlatformHeadless, BlendStrengthAndBrightness) {
    // Each case draws an under box, then an over box with the given blend, strength and
    // brightness. Examples: alpha 128 of white over black gives 255 * 128 / 255, about 128; adding
    // red to green gives yellow; strength 999 is clamped and white plus white saturates at 255;
    // brightness (255, 128, 0) tints white to those values; 300 and -5 clamp to 255 and 0.
    const struct {
        platform::BlendMode mode;
        int param;
        int r, g, b;           // brightness
        uint32_t under, over;  // box colours
        int er, eg, eb;        // expected result
    } cases[] = {
        {platform::BLEND_NONE, 255, 255, 255, 255, GREEN, RED, 255, 0, 0},
        {platform::BLEND_ALPHA, 128, 255, 255, 255, BLACK, WHITE, 128, 128, 128},
        {platform::BLEND_ALPHA, 0, 255, 255, 255, GREEN, WHITE, 0, 255, 0},
        {platform::BLEND_ADD, 255, 255, 255, 255, GREEN, RED, 255, 255, 0},
        {platform::BLEND_ADD, 128, 255, 255, 255, BLACK, WHITE, 128, 128, 128},
        {platform::BLEND_ADD, 999, 255, 255, 255, WHITE, WHITE, 255, 255, 255},  // clamped, saturates
        {platform::BLEND_NONE, 255, 255, 128, 0, BLACK, WHITE, 255, 128, 0},
        {platform::BLEND_NONE, 255, 300, -5, 255, BLACK, WHITE, 255, 0, 255},     // brightness clamped
    };
    int x = 0;
    for (const auto& c : cases) {
        // Cases sit 20 pixels apart in 10-pixel boxes. Blend and brightness are reset after each
        // over box, so the next under box is drawn plain.
        platform::draw_box(x, 0, x + 10, 10, c.under, true);
        platform::set_blend(c.mode, c.param);
        platform::set_brightness(c.r, c.g, c.b);
        platform::draw_box(x, 0, x + 10, 10, c.over, true);
        platform::set_blend(platform::BLEND_NONE, 255);
        platform::set_brightness(255, 255, 255);
        x += 20;
    }
    Picture shot = grab();
    x = 0;
    for (const auto& c : cases) {
        uint32_t got = shot.at(x + 5, 5);
        // Each box is read at its centre, allowing 2 levels of rounding in every channel.
        EXPECT_NEAR(channel(got, 16), c.er, 2) << "case at x=" << x;
        EXPECT_NEAR(channel(got, 8), c.eg, 2) << "case at x=" << x;
        EXPECT_NEAR(channel(got, 0), c.eb, 2) << "case at x=" << x;
        x += 20;
    }
}

TEST_F(PlatformHeadless, TransUsesAlphaOnlyWhenAsked) {
    REQUIRE_TESTDATA();
    // This picture carries its own alpha. It is drawn over white once with trans on and once with
    // it off, 100 pixels to the right.
    int img = platform::load_image((PNG_SUITE / "basn6a08.png").c_str());
    ASSERT_GE(img, 0);
    platform::draw_box(0, 0, 200, 100, WHITE, true);
    platform::draw_image(0, 0, img, true);
    platform::draw_image(100, 0, img, false);
    Picture shot = grab();
    Picture src = decode(PNG_SUITE / "basn6a08.png");
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) {
            uint32_t s = src.at(x, y);
            int a = channel(s, 24);
            for (int sh : {0, 8, 16}) {
                // The expected mix over white is (colour * a + 255 * (255 - a)) / 255. For
                // example, colour 0 with a = 128 gives 255 * 127 / 255 = 127.
                int blended = (channel(s, sh) * a + 255 * (255 - a)) / 255;
                ASSERT_NEAR(channel(shot.at(x, y), sh), blended, 2) << x << "," << y;
                // With trans off, the colour channels are copied as they are and alpha is ignored,
                // even where the picture is transparent.
                ASSERT_EQ(channel(shot.at(100 + x, y), sh), channel(s, sh)) << x << "," << y;
            }
        }
    }
}

TEST_F(PlatformHeadless, CaptureQuadRotaAndStretchKeepCornerOrder) {
    int img = quadrant_picture();
    // Quad corners are the picture's TL, TR, BR, BL; swapping left and right mirrors it.
    platform::draw_quad(200, 200, 328, 200, 328, 328, 200, 328, img, true);
    platform::draw_quad(528, 200, 400, 200, 400, 328, 528, 328, img, true);
    // At scale 2 the 64 x 64 picture covers 128 x 128 around (100, 500). A half turn swaps the
    // quadrants diagonally, so blue lands top-left and red bottom-right, which the probes at 32
    // pixels from the centre check.
    platform::draw_rota(100, 500, 2.0, 3.14159265358979, img, true);          // half turn
    platform::draw_rota(300, 500, 1.0, 0.0, img, true, true);                 // mirrored
    // Here x1 = 500 and x2 = 400, so the width is reversed and the picture is drawn mirrored;
    // green ends up on the left.
    platform::draw_stretched(500, 450, 400, 550, img, true);                  // reversed x: mirrored
    // The centre is far outside the screen, so nothing shows; the probes only check the five draws
    // above.
    platform::draw_rota(2000, 500, 1.0, 0.0, img, true);                      // off screen: rejected
    Picture shot = grab();
    const struct {
        int x, y;
        uint32_t colour;
    } probes[] = {
        {232, 232, RED},   {296, 232, GREEN}, {296, 296, BLUE},  {232, 296, WHITE},  // straight quad
        {432, 232, GREEN}, {496, 232, RED},   {432, 296, BLUE},  {496, 296, WHITE},  // mirrored quad
        {68, 468, BLUE},   {132, 468, WHITE}, {68, 532, GREEN},  {132, 532, RED},    // half turn, 2x
        {284, 484, GREEN}, {316, 484, RED},                                           // mirrored rota
        {425, 475, GREEN}, {475, 475, RED},   {475, 525, WHITE},                      // mirrored stretch
    };
    for (const auto& p : probes) EXPECT_EQ(shot.at(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(PlatformHeadless, CellsAndSubRectanglesCutThePicture) {
    REQUIRE_TESTDATA();
    std::string path = (PNG_SUITE / "basn2c08.png").string();
    int cells[16];
    // A 32 x 32 picture cut into a 4 x 4 grid of 8 x 8 cells, numbered along rows: cell 5 starts
    // at source (8, 8), cell 6 at (16, 8) and cell 15 at (24, 24).
    ASSERT_EQ(platform::load_image_cells(path.c_str(), 16, 4, 4, 8, 8, cells), 0);
    int w = 0, h = 0;
    platform::image_size(cells[5], &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    platform::draw_image(0, 0, cells[5], true);
    platform::draw_sub(50, 50, -4, 2, 10, 40, cells[15], true);  // clipped to the cell
    int bad[5] = {1, 2, 3, 4, 5};
    // A 9 x 9 grid of 4-pixel cells needs 36 pixels, more than the picture's 32, so the call fails
    // and all 4 requested entries are set to -1.
    EXPECT_EQ(platform::load_image_cells(path.c_str(), 4, 9, 9, 4, 4, bad), -1);  // grid larger than picture
    for (int i = 0; i < 4; i++) EXPECT_EQ(bad[i], -1);
    // Five cells asked of a 2 x 2 grid is more cells than the grid holds, so the call fails.
    EXPECT_EQ(platform::load_image_cells(path.c_str(), 5, 2, 2, 8, 8, bad), -1);  // more cells than the grid
    // The cells share one texture: deleting cell 0 must not stop cell 6 from drawing.
    platform::delete_image(cells[0]);  // the shared texture outlives one cell
    platform::draw_image(20, 0, cells[6], true);

    Picture shot = grab();
    Picture src = decode(path);
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            ASSERT_EQ(shot.at(x, y), src.at(8 + x, 8 + y));
            ASSERT_EQ(shot.at(20 + x, y), src.at(16 + x, 8 + y));
        }
    }
    // Sub-rectangle (-4, 2, 10, 40) of cell 15 at (24, 24): only x 0..6, y 2..8 exist.
    EXPECT_EQ(shot.at(54, 50), src.at(24, 26));
    // Five pixels further in each direction: source (24 + 5, 24 + 2 + 5) = (29, 31).
    EXPECT_EQ(shot.at(59, 55), src.at(29, 31));
    // The rectangle's width runs to source x -4 + 10 = 6, exclusive, so screen x 60 (cell x 6) is
    // left undrawn, as is the row above y 50.
    EXPECT_EQ(shot.at(60, 50), BLACK);
    EXPECT_EQ(shot.at(54, 49), BLACK);
}

TEST_F(PlatformHeadless, DisabledDrawingIsANoOp) {
    // While drawing is turned off, both the box and the text must leave the screen untouched; the
    // box drawn after it is turned back on must show.
    platform::set_drawing_enabled(false);
    platform::draw_box(0, 0, 100, 100, WHITE, true);
    platform::draw_text_default(0, 0, WHITE, "hidden");
    platform::set_drawing_enabled(true);
    platform::draw_box(200, 0, 300, 100, WHITE, true);
    Picture shot = grab();
    EXPECT_EQ(shot.at(50, 50), BLACK);
    EXPECT_EQ(shot.at(250, 50), WHITE);
}

TEST_F(PlatformHeadless, TextDrawsMeasuresAndCachesStrings) {
    // A font is created even for a face name that is not installed; the second call checks only
    // that it returns a handle.
    int font = platform::create_font("ＭＳ Ｐゴシック", 30, 3, platform::FONT_ANTIALIASING_EDGE);
    ASSERT_GE(font, 0);
    EXPECT_GE(platform::create_font("No Such Face", 20, 3, platform::FONT_NORMAL), 0);
    // text_width takes a printf-style format. The width of two copies must be about twice the
    // width of one, within 2 pixels; an empty string and a bad font handle both measure 0.
    int one = platform::text_width(font, "%s", "ABCあ");
    EXPECT_GT(one, 40);
    EXPECT_NEAR(platform::text_width(font, "%s%s", "ABCあ", "ABCあ"), 2 * one, 2);
    EXPECT_EQ(platform::text_width(font, "%s", ""), 0);
    EXPECT_EQ(platform::text_width(-1, "x"), 0);

    uint64_t before = 0;
    // The same strings are drawn over four frames. The allocation count is read at the start of
    // frame 2 and must not grow, so frames 2 and 3 must reuse what frames 0 and 1 rendered. Frame
    // 3 is not presented, so grab sees it.
    for (int frame = 0; frame < 4; frame++) {
        if (frame == 2) before = platform::sdl_allocation_count();
        platform::clear_screen();
        platform::draw_box(0, 0, 400, 100, WHITE, true);
        platform::draw_text(10, 10, platform::color(255, 0, 0), font, 0, "あいうABC %d", 42);
        platform::draw_text_default(10, 60, BLACK, "score %d", 7);
        platform::text_width(font, "width %d", 3);
        if (frame < 3) platform::present();
    }
    EXPECT_EQ(platform::sdl_allocation_count(), before) << "repeated text must come from the cache";
    Picture shot = grab();
    int red = 0, dark = 0;
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 400; x++) {
            uint32_t c = shot.at(x, y);
            // Counts clearly red pixels, from the red text, and near-black ones, from its edge and
            // the default-font line, inside the white 400 x 100 box.
            red += channel(c, 16) > 200 && channel(c, 8) < 60 && channel(c, 0) < 60;
            dark += channel(c, 16) < 40 && channel(c, 8) < 40 && channel(c, 0) < 40;
        }
    }
    EXPECT_GT(red, 100);  // the body
    EXPECT_GT(dark, 100); // the edge and the default-font line
    // The loop creates MAX_FONTS - 2 more fonts, on top of the two created above; the next one
    // must then be refused with -1.
    for (int i = 2; i < platform::MAX_FONTS; i++) platform::create_font("", 10, 1, platform::FONT_NORMAL);
    EXPECT_EQ(platform::create_font("", 10, 1, platform::FONT_NORMAL), -1);  // table full
}

// The TrueType face with every byte of one table set to `fill`.
std::string with_table_filled(std::string face, const char* tag, char fill) {
    // Reads a big-endian 32-bit value at the given offset of the face.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; i++) v = v << 8 | uint8_t(face[at + i]);
        return v;
    };
    // In a TrueType file the table count is a big-endian 16-bit value at offset 4, and the 16-byte
    // table records start at offset 12: tag, checksum, offset, length.
    const int tables = uint8_t(face[4]) << 8 | uint8_t(face[5]);
    for (int i = 0; i < tables; i++) {
        const size_t entry = 12 + 16 * size_t(i);
        if (face.compare(entry, 4, tag) != 0) continue;
        const uint32_t offset = be32(entry + 8), length = be32(entry + 12);
        // The table is filled only when its range lies inside the file; either way the face is
        // returned as soon as the tag is found. The checksum in the record is left unchanged.
        if (size_t{offset} + length <= face.size()) std::fill_n(face.begin() + offset, length, fill);
        return face;
    }
    ADD_FAILURE() << "no " << tag << " table";
    return face;
}

// A shipped face that SDL_ttf cannot open, cannot render with, or renders
// blank with is refused at start-up like a missing one: named once on standard error, and text
// drawn with the installed face instead (as wide as with no face shipped).
TEST_F(PlatformFiles, DamagedShippedFontFallsBackLikeAMissingOne) {
    // The shipped face is read from the build tree; the size check stops the cases below from
    // being built from an empty or missing file.
    const std::string face = read_all(fs::path(QM_BINARY_DIR) / "dat/font/ipagp.ttf");
    ASSERT_GT(face.size(), 100000u);
    std::string random(4096, '\0');
    uint32_t x = 12345;
    // A linear congruential generator with a fixed seed, keeping the top byte of each state, so
    // the "random" bytes are the same on every run.
    for (char& c : random) c = char((x = x * 1103515245u + 12345u) >> 24);
    // An empty byte string means no font file is written at all; named is the text that must
    // appear exactly once on standard error.
    const struct {
        const char* what;
        std::string bytes;  // empty: no file
        const char* named;  // null: not named
    } cases[] = {
        {"missing", "", "dat/font/ipagp.ttf is missing: text falls back"},
        {"random bytes", random, "dat/font/ipagp.ttf is damaged"},
        {"cut in half", face.substr(0, face.size() / 2), "dat/font/ipagp.ttf is damaged"},
        {"outlines overwritten", with_table_filled(face, "glyf", '\xff'), "dat/font/ipagp.ttf is damaged"},
        {"outlines emptied", with_table_filled(face, "glyf", '\0'), "dat/font/ipagp.ttf is damaged"},
        {"whole", face, nullptr},
    };
    // The first case is the missing file, so its width becomes the fallback width. Every damaged
    // case must then measure the same, and the whole face only needs a width above 0.
    int fallback_width = -1;
    for (const auto& c : cases) {
        // Each case starts with no font folder, so a file from the previous case cannot linger.
        fs::remove_all(dir / "font");
        if (!c.bytes.empty()) {
            fs::create_directories(dir / "font");
            write("font/ipagp.ttf", c.bytes);
        }
        testing::internal::CaptureStderr();
        // Each case runs its own init and shutdown inside the capture, so the start-up message is
        // caught per case.
        ASSERT_EQ(platform::init(headless_in(dir)), 0) << c.what;
        const int font = platform::create_font("ＭＳ Ｐゴシック", 20, 0, platform::FONT_NORMAL);
        const int width = platform::text_width(font, "%s", "Aあ");
        platform::draw_text_default(0, 0, WHITE, "Aあ");
        platform::shutdown();
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.named != nullptr) {
            const size_t at = err.find(c.named);
            EXPECT_NE(at, std::string::npos) << c.what << ": " << err;
            // A second search that starts just after the first match must find nothing: the file
            // is named once.
            EXPECT_EQ(err.find(c.named, at + 1), std::string::npos) << c.what << " named twice: " << err;
        } else {
            EXPECT_EQ(err.find("ipagp.ttf"), std::string::npos) << c.what << ": " << err;
        }
        if (fallback_width < 0) fallback_width = width;
        if (c.named != nullptr) {
            EXPECT_EQ(width, fallback_width) << c.what << ": the installed face draws";
        } else {
            EXPECT_GT(width, 0);
        }
    }
}

TEST_F(PlatformHeadless, DebugLinesLastOneFrame) {
    // Debug lines are stored after printf formatting, with any trailing newline kept. An index
    // past the count gives an empty string, and present() clears them all.
    platform::debug_line("CheckStatePad %d\n", 17);
    platform::debug_line("effect error");
    ASSERT_EQ(platform::debug_line_count(), 2);
    EXPECT_STREQ(platform::debug_line_text(0), "CheckStatePad 17\n");
    EXPECT_STREQ(platform::debug_line_text(1), "effect error");
    EXPECT_STREQ(platform::debug_line_text(2), "");
    platform::present();
    EXPECT_EQ(platform::debug_line_count(), 0);
}

TEST_F(PlatformHeadless, DataPathsResolveAgainstTheDataFolder) {
    write("notes.txt", "hello\n");
    // Paths beginning with "dat/" resolve against the data folder given to init, so
    // "dat/notes.txt" opens the file in the test folder.
    EXPECT_STREQ(platform::dat_dir(), dir.c_str());
    int fh = platform::file_open("dat/notes.txt");
    ASSERT_GT(fh, 0);
    char buf[16];
    EXPECT_EQ(platform::file_gets(fh, buf, sizeof buf), 5);
    platform::file_close(fh);

    platform::shutdown();
    platform::Options options;
    options.headless = true;
    // With no folder given, the data folder is "dat" next to the running executable, found here
    // through /proc/self/exe.
    ASSERT_EQ(platform::init(options), 0);  // no folder given: "dat" beside the executable
    const fs::path beside_exe = fs::read_symlink("/proc/self/exe").parent_path() / "dat";
    EXPECT_EQ(fs::path(platform::dat_dir()), beside_exe);

    // After a run that was given a folder shuts down, dat_dir falls back to the default. The final
    // init leaves a running platform for TearDown to shut down.
    ASSERT_EQ(platform::init(headless_in(dir)), 0);
    platform::shutdown();  // a folder given to one run is not kept after it
    EXPECT_EQ(fs::path(platform::dat_dir()), beside_exe);
    ASSERT_EQ(platform::init(options), 0);
}

TEST_F(PlatformHeadless, ScriptedInputReplacesDevices) {
    uint8_t keys[256];
    // With no script set, the headless keyboard reads all zero, the pad reads 0 and no pads are
    // counted.
    platform::keyboard_state(keys);
    EXPECT_EQ(std::count(keys, keys + 256, 0), 256);
    EXPECT_EQ(platform::joypad_state(), 0u);
    EXPECT_EQ(platform::joypad_count(), 0);
    uint8_t script[256] = {};
    script[0x2C] = 1;
    script[0xC8] = 1;
    // A script replaces both devices: the keyboard state becomes a copy of the 256 script bytes,
    // the pad reads back the given bits, and one pad is reported.
    platform::set_scripted_input(script, 0x31u);
    platform::keyboard_state(keys);
    EXPECT_EQ(std::memcmp(keys, script, 256), 0);
    EXPECT_EQ(platform::joypad_state(), 0x31u);
    EXPECT_EQ(platform::joypad_count(), 1);
}

// ------------------------------------------------------------------ sound

void write_wav(const fs::path& p, int rate, int channels, const std::vector<int16_t>& samples) {
    // Writes a 44-byte WAV header followed by 16-bit PCM samples. Later tests patch the RIFF size
    // at offset 4, the fmt size at 16, the rate at 24 and the data size at 40. With 200 samples
    // the data is 400 bytes and the RIFF size is 436. The values are written in host byte order.
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// The number of stereo output frames mixed for one game frame; a later comment gives it as 735 at
// 44100 Hz.
constexpr int FRAME = platform::AUDIO_FRAMES_PER_GAME_FRAME;

// Mixes one game frame; returns its first left sample.
int16_t mix_frame(std::vector<int16_t>* out = nullptr) {
    // Stereo output is interleaved, so the buffer holds 2 * FRAME samples and buf[0] is the first
    // left sample.
    std::vector<int16_t> buf(FRAME * 2);
    platform::mix_audio(buf.data(), FRAME);
    if (out != nullptr) *out = buf;
    return buf[0];
}

using PlatformSound = PlatformHeadless;

TEST_F(PlatformSound, WavPlaysOnceLoopsAndStops) {
    // 2 * FRAME stereo frames at the output rate last exactly two game frames: the sound must
    // still be playing after the first mix and stopped after the second.
    write_wav(dir / "flat.wav", 44100, 2, std::vector<int16_t>(2 * FRAME * 2, 10000));
    int s = platform::load_sound("dat/flat.wav", 2);
    ASSERT_GE(s, 0);
    EXPECT_EQ(platform::sound_playing(s), 0);
    platform::play_sound(s, false);
    EXPECT_EQ(platform::sound_playing(s), 1);
    // With no volume set, the sample comes through unscaled as 10000.
    EXPECT_EQ(mix_frame(), 10000);
    EXPECT_EQ(platform::sound_playing(s), 1);
    EXPECT_EQ(mix_frame(), 10000);
    EXPECT_EQ(platform::sound_playing(s), 0);  // ended exactly with its last sample
    EXPECT_EQ(mix_frame(), 0);

    platform::set_sound_volume(s, 128);
    platform::play_sound(s, true);
    // Volume 128 scales by 128/255: 10000 * 128 / 255 = 5019, give or take one.
    for (int i = 0; i < 10; i++) EXPECT_NEAR(mix_frame(), 10000 * 128 / 255, 1);
    EXPECT_EQ(platform::sound_playing(s), 1);
    platform::stop_sound(s);
    EXPECT_EQ(platform::sound_playing(s), 0);
    // Once a sound is released, a later play is ignored and it never reports playing.
    platform::release_sound(s);
    platform::play_sound(s, false);
    EXPECT_EQ(platform::sound_playing(s), 0);
}

TEST_F(PlatformSound, VoicesOverlapSaturateAndRecycleTheOldest) {
    // Two voices playing 30000 each sum to 60000, which must clip to 32767 rather than wrap
    // around; mono also reaches the right channel, out[1]. Two -30000 voices clip to -32768.
    write_wav(dir / "loud.wav", 44100, 1, std::vector<int16_t>(2 * FRAME, 30000));
    write_wav(dir / "low.wav", 44100, 1, std::vector<int16_t>(2 * FRAME, -30000));
    int loud = platform::load_sound("dat/loud.wav", 2);
    int low = platform::load_sound("dat/low.wav", 2);
    ASSERT_GE(loud, 0);
    ASSERT_GE(low, 0);
    platform::play_sound(loud, false);
    platform::play_sound(loud, false);
    std::vector<int16_t> out;
    mix_frame(&out);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], 32767);
    platform::stop_sound(loud);
    platform::play_sound(low, false);
    platform::play_sound(low, false);
    EXPECT_EQ(mix_frame(), -32768);
    platform::stop_sound(low);

    // One voice: a second play restarts it, so it runs a full length again.
    int single = platform::load_sound("dat/loud.wav", 1);
    platform::play_sound(single, false);
    mix_frame();
    platform::play_sound(single, false);
    mix_frame();
    EXPECT_EQ(platform::sound_playing(single), 1);
    mix_frame();
    EXPECT_EQ(platform::sound_playing(single), 0);
}

TEST_F(PlatformSound, LoopReturnsToItsLoopPosition) {
    std::vector<int16_t> pcm(2 * FRAME, 1000);
    // The first FRAME samples are 1000 and the rest 2000. A loop position of 20 ms is 882 samples
    // at 44100 Hz, past sample 735, so every pass after the first starts on 2000.
    std::fill(pcm.begin() + FRAME, pcm.end(), 2000);  // second half louder
    write_wav(dir / "two.wav", 44100, 1, pcm);
    int s = platform::load_sound("dat/two.wav", 1);
    ASSERT_GE(s, 0);
    platform::set_loop_position_ms(s, 20);  // inside the second half
    platform::play_sound(s, true);
    EXPECT_EQ(mix_frame(), 1000);
    EXPECT_EQ(mix_frame(), 2000);
    for (int i = 0; i < 5; i++) EXPECT_EQ(mix_frame(), 2000);
}

TEST_F(PlatformSound, ResamplesWavAndStreamsOgg) {
    // FRAME samples at 22050 Hz are stretched to twice as many at the output rate, so the sound
    // lasts two game frames: still playing after one mix, stopped after the third.
    write_wav(dir / "slow.wav", 22050, 1, std::vector<int16_t>(FRAME, 5000));
    int wav = platform::load_sound("dat/slow.wav", 1);
    ASSERT_GE(wav, 0);
    platform::play_sound(wav, false);
    mix_frame();
    EXPECT_EQ(platform::sound_playing(wav), 1);  // half the rate: twice as long
    mix_frame();
    mix_frame();
    EXPECT_EQ(platform::sound_playing(wav), 0);

    // 0.2 s of an 8 kHz mono tone: about 12 game frames at 44100 Hz.
    int ogg = platform::load_sound(QM_SOURCE_DIR "/tests/data/platform_tone_8k.ogg", 1);
    ASSERT_GE(ogg, 0);
    platform::play_sound(ogg, false);
    int frames = 0, peak = 0;
    std::vector<int16_t> out;
    // Mixes until the sound stops, capped at 100 frames. 0.2 s at 44100 Hz is 8820 samples;
    // divided by 735 that is 12 frames.
    while (platform::sound_playing(ogg) && frames < 100) {
        mix_frame(&out);
        for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        frames++;
    }
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_NEAR(peak, 16384, 2000);
    // A looping Ogg must still be playing after 40 frames, which is well past its own length.
    platform::play_sound(ogg, true);
    for (int i = 0; i < 40; i++) mix_frame();
    EXPECT_EQ(platform::sound_playing(ogg), 1);
    platform::release_sound(ogg);
}

// Every size in a WAV file is checked against the file's real size before
// anything is allocated from it, and a rate that would make a tiny file
// seconds of resampling is refused.
TEST_F(PlatformSound, WavSizesBeyondTheFileAndRatesOutOfRangeAreRefused) {
    write_wav(dir / "good.wav", 44100, 1, std::vector<int16_t>(200, 1000));
    const std::string good = read_all(dir / "good.wav");
    // Copies the good file and overwrites 4 bytes at the given offset in host byte order.
    auto patched = [&](size_t at, uint32_t value) {
        std::string bytes = good;
        std::memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    const size_t riff_size = 4, fmt_size = 16, rate = 24, data_size = 40;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The good file has 400 data bytes, so 401 is one byte past the end. Its RIFF size is 436; the
    // patch sets it to the file length of 444, which is past the real end. Rates of 1 and 999 Hz
    // and 1 MHz are refused, as are a file cut short and a lone 12-byte header.
    const Case cases[] = {
        {"data chunk claims 3.9 GB", patched(data_size, 0xE8000000u)},
        {"data chunk one byte past the end", patched(data_size, 401)},
        {"fmt chunk past the end", patched(fmt_size, 1000)},
        {"RIFF size past the end", patched(riff_size, uint32_t(good.size()))},
        {"cut inside the data", good.substr(0, good.size() - 10)},
        {"header only", good.substr(0, 12)},
        {"1 Hz", patched(rate, 1)},
        {"999 Hz", patched(rate, 999)},
        {"1 MHz", patched(rate, 1000000)},
    };
    // The unpatched file loads, so each refusal below comes from its patch and not from the
    // writer.
    ASSERT_GE(platform::load_sound("dat/good.wav", 1), 0);
    // A data chunk of zero length loads; played even with looping, it gives silence and ends at
    // once.
    write_wav(dir / "empty.wav", 1000, 1, {});
    const int empty = platform::load_sound("dat/empty.wav", 1);
    ASSERT_GE(empty, 0);  // no samples at all: plays nothing and ends
    platform::play_sound(empty, true);
    EXPECT_EQ(mix_frame(), 0);
    EXPECT_EQ(platform::sound_playing(empty), 0);
    for (const Case& c : cases) {
        write("bad.wav", c.bytes);
        EXPECT_EQ(platform::load_sound("dat/bad.wav", 1), -1) << c.name;
    }
}

// A looping Ogg voice reopens its file at the end and plays the same
// samples again from the start.
TEST_F(PlatformSound, OggLoopPlaysTheFileAgainFromTheStart) {
    int ogg = platform::load_sound(QM_SOURCE_DIR "/tests/data/platform_tone_8k.ogg", 1);
    ASSERT_GE(ogg, 0);
    platform::play_sound(ogg, true);
    std::vector<int16_t> played;
    std::vector<int16_t> out;
    // 30 frames of 735 give 22050 frames, enough for more than two passes of the 8820-frame tone.
    for (int i = 0; i < 30; i++) {
        mix_frame(&out);
        played.insert(played.end(), out.begin(), out.end());
    }
    EXPECT_EQ(platform::sound_playing(ogg), 1);
    // The tone is 0.2 s long (8820 output frames, give or take the resampler):
    // find the second start as the best match for the first 200 frames.
    auto distance = [&](size_t at) {
        long sum = 0;
        for (size_t i = 0; i < 400; i++) sum += std::abs(played[at + i] - played[i]);
        return sum;
    };
    size_t best = 0;
    long best_distance = LONG_MAX;
    // Searches frames 8000 to 9599 one stereo frame at a time (2 samples) for the offset that
    // matches best; the loop restart should land at about 8820.
    for (size_t at = 2 * 8000; at < 2 * 9600; at += 2) {
        if (distance(at) < best_distance) {
            best_distance = distance(at);
            best = at;
        }
    }
    EXPECT_NEAR(double(best) / 2, 8820, 20);
    // The resampler keeps its phase across the loop: close, not exact (the
    // tone's peak is about 16384).
    EXPECT_LT(best_distance, 400 * 1500);
    // A second play of a voice that has run restarts it from the start too.
    platform::play_sound(ogg, false);
    mix_frame(&out);
    long diff = 0;
    for (size_t i = 0; i < 400; i++) diff += std::abs(out[i] - played[i]);
    EXPECT_LT(diff, 400 * 64);
    platform::release_sound(ogg);
}

// A sound opened ahead is what the next load of that file returns, and it
// plays as a plain load does; it is taken once; a WAV is not kept waiting.
TEST_F(PlatformSound, PreparedOggIsTheNextLoadOfThatFile) {
    const char* tone = QM_SOURCE_DIR "/tests/data/platform_tone_8k.ogg";
    // Plays a handle for five frames from its start, stops it and returns the samples, so a plain
    // load and a prepared one can be compared.
    const auto first_frames = [](int handle) {
        platform::play_sound(handle, false);
        std::vector<int16_t> played, out;
        for (int i = 0; i < 5; i++) {
            mix_frame(&out);
            played.insert(played.end(), out.begin(), out.end());
        }
        platform::stop_sound(handle);
        return played;
    };
    const int plain = platform::load_sound(tone, 2);
    ASSERT_GE(plain, 0);
    const std::vector<int16_t> expected = first_frames(plain);
    platform::release_sound(plain);

    platform::prepare_sound(tone, 2);
    // While one copy is waiting, preparing the same file again adds nothing. A load with a
    // different voice count does not take the waiting copy; the load with 2 voices takes it, and a
    // further load opens a new one.
    platform::prepare_sound(tone, 2);  // already waiting: nothing more
    const int other_buffers = platform::load_sound(tone, 1);  // not the one waiting
    const int taken = platform::load_sound(tone, 2);
    const int again = platform::load_sound(tone, 2);
    ASSERT_GE(other_buffers, 0);
    ASSERT_GE(taken, 0);
    ASSERT_GE(again, 0);
    // The waiting copy was opened before the load with 1 voice, so it holds the lower handle.
    EXPECT_LT(taken, other_buffers);  // opened before the other load
    EXPECT_NE(again, taken);
    EXPECT_EQ(first_frames(taken), expected);
    for (int h : {other_buffers, taken, again}) platform::release_sound(h);

    const fs::path wav = fs::path(::testing::TempDir()) / "prepared_click.wav";
    write_wav(wav, platform::AUDIO_RATE, 1, std::vector<int16_t>(100, 1000));
    // A probe load shows which slot is lowest free. After it is released, preparing a WAV must not
    // keep that slot, so the next load gets the same handle.
    const int probe = platform::load_sound(wav.c_str(), 1);  // the lowest free slot
    ASSERT_GE(probe, 0);
    platform::release_sound(probe);
    platform::prepare_sound(wav.c_str(), 1);
    const int loaded = platform::load_sound(wav.c_str(), 1);
    EXPECT_EQ(loaded, probe);  // the WAV opened ahead gave its slot back
    platform::release_sound(loaded);
}

// An Ogg piece shorter than one game frame (735 samples at 44100 Hz) would
// be reopened over and over within each frame when it loops: it is refused
// at load and named. One a few samples longer loads and loops.
TEST_F(PlatformSound, OggShorterThanAFrameIsRefusedAndNamed) {
    // One game frame is 735 output samples: 733 after resampling is too short, while 739 loads and
    // loops.
    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"platform_click_5.ogg", false},        // 5 samples at 44100 Hz
        {"platform_click_8k_133.ogg", false},   // 733 samples once resampled
        {"platform_click_8k_134.ogg", true},    // 739
    };
    for (const auto& c : cases) {
        const std::string path = std::string(QM_SOURCE_DIR "/tests/data/") + c.file;
        testing::internal::CaptureStderr();
        const int handle = platform::load_sound(path.c_str(), 2);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(handle >= 0, c.loads) << c.file;
        // A refused piece is named with its path and "is shorter than one frame"; a piece that
        // loads is not named.
        EXPECT_EQ(err.find(path + " is shorter than one frame") != std::string::npos, !c.loads) << c.file << ": " << err;
        // For a refused piece the handle is -1, which play and release ignore; only a piece that
        // loaded may play loudly.
        platform::play_sound(handle, true);
        int peak = 0;
        std::vector<int16_t> out;
        for (int i = 0; i < 3; i++) {
            mix_frame(&out);
            for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        }
        EXPECT_EQ(platform::sound_playing(handle), int(c.loads)) << c.file;
        EXPECT_EQ(peak > 1000, c.loads) << c.file;  // a refused piece leaves the music silent
        platform::release_sound(handle);
    }
}

TEST_F(PlatformSound, UnreadableSoundsAreRefused) {
    // A RIFF header with no valid chunks, plain text, and an "OggS" start with nothing after it
    // are all refused, just like a file that does not exist.
    write("noise.wav", "RIFF1234WAVEjunkjunkjunk");
    write("text.ogg", "not ogg at all");
    write("fake.ogg", "OggS but nothing after");
    for (const char* p : {"dat/noise.wav", "dat/text.ogg", "dat/fake.ogg", "dat/missing.wav"}) {
        EXPECT_EQ(platform::load_sound(p, 1), -1) << p;
    }
    // -1 and MAX_SOUNDS are outside the table, and 5 holds no sound because every load above
    // failed. Each call must ignore them, and none may report playing.
    for (int bad : {-1, platform::MAX_SOUNDS, 5}) {
        platform::play_sound(bad, true);
        platform::set_sound_volume(bad, 10);
        platform::set_loop_position_ms(bad, 10);
        platform::stop_sound(bad);
        platform::release_sound(bad);
        EXPECT_EQ(platform::sound_playing(bad), 0);
    }
}

}  // namespace

namespace {

// One draw of the comparison below, with the blend it is drawn in.
struct TwinDraw {
    const char* what;
    platform::BlendMode blend;
    int strength;
    bool bilinear, trans;
    // Chooses which drawing call a case makes; c is read according to this choice.
    enum { QUAD, ROTA, IMAGE, IMAGE_F, SUB } call;
    double c[8];  // quad: x1 y1 .. x4 y4; rota: cx cy scale angle mirror; image: x y; sub: x y sx sy w h
    // When set, the brightness is left at full for the draw instead of being tinted.
    bool untinted = false;  // full brightness: SDL's fast blitters
};

// A background of colour bars, so that blends show.
void draw_colour_bars() {
    // Ten bars, each 100 wide and 750 tall, in different colours. The last one is color(225, 20,
    // 195).
    for (int i = 0; i < 10; ++i)
        platform::draw_box(i * 100, 0, i * 100 + 100, 750, platform::color(i * 25, 200 - i * 20, 60 + i * 15), true);
}

// The options screen names assigned buttons by the pad's labels; without a
// pad, the common layout's. Bits follow joypad_state, directions have none.
TEST(PadButtonNames, BitsNameTheirButtons) {
    // Each pad bit must map to its button label; a direction, the bit count and -1 give an empty
    // name.
    const struct {
        int bit;
        const char* name;
    } cases[] = {{platform::JOYPAD_A, "A"},         {platform::JOYPAD_Y, "Y"},
                 {platform::JOYPAD_BACK, "Back"},   {platform::JOYPAD_START, "Start"},
                 {platform::JOYPAD_MISC, "Share"},  {platform::JOYPAD_UP, ""},
                 {platform::JOYPAD_BIT_COUNT, ""},  {-1, ""}};
    for (const auto& c : cases) EXPECT_STREQ(platform::pad_button_name(c.bit), c.name) << c.bit;
}

}  // namespace

// Headless rotated draws and quads of a loaded picture go through the layer's
// own blitter; the same pixels captured into a blank picture still go through
// SDL. Copies and quads must come out exactly as SDL draws them (upright
// quads are scaled copies there, others two triangles); rotated draws nearly so.
TEST_F(PlatformHeadless, OwnBlitterMatchesSdlDraws) {
    // The hit flash: soft alpha edges and a bright core.
    const int loaded = platform::load_image(QM_BINARY_DIR "/dat/img/eff/dam_eff.dat");
    ASSERT_GE(loaded, 0);
    // Drawn with trans off, the picture lands on screen with its alpha unchanged, so capturing
    // those 128 x 128 pixels gives a twin that is pixel for pixel the same picture.
    platform::draw_image(0, 0, loaded, false);  // alpha kept: the copy is exact
    const int twin = platform::make_blank_image(128, 128);
    ASSERT_EQ(platform::capture_screen(0, 0, 128, 128, twin), 0);
    const TwinDraw draws[] = {
        {"stretched quad", platform::BLEND_NONE, 255, false, true, TwinDraw::QUAD, {10.4, 20.7, 300.2, 20.7, 300.2, 31.9, 10.4, 31.9}},
        {"gauge slice", platform::BLEND_NONE, 255, false, true, TwinDraw::QUAD, {40, 50.5, 90, 50.5, 90, 53.25, 40, 53.25}},
        {"mirrored quad", platform::BLEND_ALPHA, 140, false, true, TwinDraw::QUAD, {500, 40, 380, 40, 380, 200, 500, 200}},
        {"turned beam", platform::BLEND_ADD, 120, true, false, TwinDraw::QUAD, {120.3, 260.2, 720.8, 410.6, 700.1, 493.4, 99.6, 343}},
        {"beam off the edge", platform::BLEND_ADD, 255, true, false, TwinDraw::QUAD, {-300, 600, 1300, 560, 1302, 640, -298, 680}},
        {"opaque quad", platform::BLEND_NONE, 255, false, false, TwinDraw::QUAD, {800, 20, 990, 60, 950, 250, 760, 210}},
        {"rota nearest", platform::BLEND_NONE, 255, false, true, TwinDraw::ROTA, {150, 150, 1.5, 0.6, 0}},
        {"rota bilinear add", platform::BLEND_ADD, 200, true, true, TwinDraw::ROTA, {400, 620, 0.7, -1.1, 1}},
        {"rota bilinear alpha", platform::BLEND_ALPHA, 90, true, true, TwinDraw::ROTA, {850, 600, 2.0, 2.2, 0}},
        {"rota opaque", platform::BLEND_NONE, 255, true, false, TwinDraw::ROTA, {600, 300, 1.2, 0.3, 1}},
        {"rota unturned", platform::BLEND_ALPHA, 200, true, true, TwinDraw::ROTA, {300, 400, 1.0, 0.0, 0}},
        {"image with alpha", platform::BLEND_NONE, 255, false, true, TwinDraw::IMAGE, {130, 40}},
        {"image opaque", platform::BLEND_NONE, 255, false, false, TwinDraw::IMAGE, {-20, 700}},
        {"image faded", platform::BLEND_ALPHA, 100, false, true, TwinDraw::IMAGE, {930, -30}},
        {"image added", platform::BLEND_ADD, 180, false, true, TwinDraw::IMAGE, {430, 300}},
        {"image at a fraction", platform::BLEND_NONE, 255, false, true, TwinDraw::IMAGE_F, {-10.7, 200.6}},
        {"part of the image", platform::BLEND_ALPHA, 255, false, true, TwinDraw::SUB, {300, 500, 20, 30, 90, 60}},
        {"untinted with alpha", platform::BLEND_NONE, 255, false, true, TwinDraw::IMAGE, {640, 100}, true},
        {"untinted opaque", platform::BLEND_NONE, 255, false, false, TwinDraw::IMAGE, {-40, -50}, true},
        {"untinted added", platform::BLEND_ADD, 255, false, true, TwinDraw::IMAGE, {200, 600}, true},
        {"untinted rota", platform::BLEND_NONE, 255, true, true, TwinDraw::ROTA, {500, 100, 0.9, 1.0, 0}, true},
        {"untinted slice", platform::BLEND_NONE, 255, false, true, TwinDraw::QUAD, {40, 50.5, 90, 50.5, 90, 53.25, 40, 53.25}, true},
    };
    for (const TwinDraw& d : draws) {
        Picture shots[2];
        // The same case is drawn twice over the same bars: k = 0 uses the captured twin, k = 1 the
        // loaded picture. Only which picture is used differs between the two shots.
        for (int k = 0; k < 2; ++k) {
            platform::clear_screen();
            draw_colour_bars();
            platform::set_blend(d.blend, d.strength);
            // Every case that is not untinted draws with brightness (255, 230, 200), so the tint
            // path is compared too.
            if (!d.untinted) platform::set_brightness(255, 230, 200);
            platform::set_bilinear(d.bilinear);
            const int img = k == 0 ? twin : loaded;
            switch (d.call) {
            case TwinDraw::QUAD:
                platform::draw_quad(d.c[0], d.c[1], d.c[2], d.c[3], d.c[4], d.c[5], d.c[6], d.c[7], img, d.trans);
                break;
            case TwinDraw::ROTA:
                platform::draw_rota(d.c[0], d.c[1], d.c[2], d.c[3], img, d.trans, d.c[4] != 0);
                break;
            case TwinDraw::IMAGE:
                platform::draw_image(int(d.c[0]), int(d.c[1]), img, d.trans);
                break;
            case TwinDraw::IMAGE_F:
                platform::draw_image_f(d.c[0], d.c[1], img, d.trans);
                break;
            case TwinDraw::SUB:
                platform::draw_sub(int(d.c[0]), int(d.c[1]), int(d.c[2]), int(d.c[3]), int(d.c[4]), int(d.c[5]), img,
                                   d.trans);
                break;
            }
            // Blend, brightness and filtering are reset before the grab, so the next case starts
            // from a plain state.
            platform::set_blend(platform::BLEND_NONE, 0);
            platform::set_brightness(255, 255, 255);
            platform::set_bilinear(false);
            shots[k] = grab();
        }
        long changed = 0;
        double squared = 0;
        for (size_t i = 0; i < shots[0].px.size(); ++i) {
            // Counts pixels that differ anywhere, and sums the squared error of each channel for
            // the signal-to-noise check.
            changed += shots[0].px[i] != shots[1].px[i];
            for (int sh : {0, 8, 16}) {
                const int e = channel(shots[0].px[i], sh) - channel(shots[1].px[i], sh);
                squared += e * e;
            }
        }
        // Mean squared error per channel. As 10 log10(255² / mse), mse 1 gives about 48 dB and the
        // 38 dB bound allows about 10.3; the max() stops identical shots from taking the log of an
        // infinite value.
        const double mse = squared / (3.0 * double(shots[0].px.size()));
        if (d.call != TwinDraw::ROTA) {
            // Copies and quads must match SDL exactly; only rotated draws are held to the 38 dB
            // bound.
            EXPECT_EQ(changed, 0) << d.what;
        } else {
            // SDL's rotated copy rounds its edges differently.
            EXPECT_GT(10 * std::log10(255.0 * 255.0 / std::max(mse, 1e-9)), 38.0) << d.what;
        }
    }
}

// Additive turned draws and quads blend whole rows at once (vector code on
// CPUs that have it), and large draws share their rows with the helper
// thread; every case must come out exactly as the pixel-by-pixel loops on
// one thread draw it: sprite edges, screen edges, mirrors, tints, tiny and
// large scales, and rows long enough for the vector loop and its remainder.
TEST_F(PlatformHeadless, RowBlendsMatchPixelByPixel) {
    const int flash = platform::load_image(QM_BINARY_DIR "/dat/img/eff/dam_eff.dat");
    const int beam = platform::load_image(QM_BINARY_DIR "/dat/img/eff/fennit_lazer.dat");
    ASSERT_GE(flash, 0);
    ASSERT_GE(beam, 0);
    // An opaque cell amid differently coloured cells of one picture: a
    // texel fetched from beyond the cell's edge would show.
    platform::clear_screen();
    // Twenty boxes, 100 x 375 each, in a 10 x 2 grid, each a different colour. Loaded as cells,
    // cells[4] is the fifth box of the top row, with different colours on every side of it.
    for (int i = 0; i < 20; ++i)
        platform::draw_box(i % 10 * 100, i / 10 * 375, i % 10 * 100 + 100, i / 10 * 375 + 375,
                           platform::color(40 + i * 10, 220 - i * 9, (i * 97) % 256), true);
    const std::string sheet = "/tmp/qm-cells-" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(platform::save_screenshot(sheet.c_str()), 0);
    int cells[20];
    const int loaded_cells = platform::load_image_cells(sheet.c_str(), 20, 10, 2, 100, 375, cells);
    ::unlink(sheet.c_str());
    ASSERT_EQ(loaded_cells, 0);
    const int cell = cells[4];
    struct Case {
        const char* what;
        bool bilinear, tinted;
        int strength;
        bool quad;
        double c[8];  // rota: cx cy scale angle mirror; quad: x1 y1 .. x4 y4
        bool opaque_cell = false;
    };
    const Case cases[] = {
        {"small turn", true, false, 255, false, {400, 300, 1.0, 0.01, 0}},
        {"half size, mirrored", true, true, 120, false, {130, 610, 0.5, 2.7, 1}},
        {"large, turned", true, true, 200, false, {500, 380, 5.3, -0.8, 0}},
        {"tiny", true, false, 255, false, {77.3, 41.9, 0.12, 1.3, 0}},
        {"quarter turn", true, false, 255, false, {640, 200, 1.0, 1.5707963267948966, 0}},
        {"off the left and top", true, true, 180, false, {-20, -35, 2.2, 0.4, 0}},
        {"off the right and bottom", true, false, 90, false, {990, 745, 1.7, -2.1, 1}},
        {"nearest", false, true, 160, false, {300, 500, 1.9, 0.9, 0}},
        {"turned beam", true, true, 120, true, {120.3, 260.2, 720.8, 410.6, 700.1, 493.4, 99.6, 343}},
        {"beam across the screen", true, false, 255, true, {-300, 600, 1300, 560, 1302, 640, -298, 680}},
        {"narrow sliver", true, true, 200, true, {500, 100, 503, 100, 640, 700, 637, 700}},
        {"opaque cell turned", true, false, 140, false, {500, 370, 1.3, 0.45, 0}, true},
        {"opaque cell mirrored", true, true, 255, false, {300, 300, 0.8, -2.5, 1}, true},
        {"opaque cell nearest", false, false, 200, false, {700, 400, 1.1, 1.2, 0}, true},
    };
    for (const Case& d : cases) {
        Picture shots[2];
        for (int k = 0; k < 2; ++k) {
            // k = 0 turns off both row blending and the split across the helper thread, giving the
            // one-thread, pixel-by-pixel reference; k = 1 turns both on.
            platform::set_row_blends(k == 1);
            platform::set_draw_bands(k == 1);
            platform::clear_screen();
            draw_colour_bars();
            platform::set_blend(platform::BLEND_ADD, d.strength);
            if (d.tinted) platform::set_brightness(255, 230, 200);
            platform::set_bilinear(d.bilinear);
            if (d.quad) {
                platform::draw_quad(d.c[0], d.c[1], d.c[2], d.c[3], d.c[4], d.c[5], d.c[6], d.c[7], beam, true);
            } else {
                platform::draw_rota(d.c[0], d.c[1], d.c[2], d.c[3], d.opaque_cell ? cell : flash, true, d.c[4] != 0);
            }
            platform::set_blend(platform::BLEND_NONE, 0);
            platform::set_brightness(255, 255, 255);
            platform::set_bilinear(false);
            shots[k] = grab();
        }
        // Both switches are turned back on, so later cases and tests run with the default
        // settings.
        platform::set_row_blends(true);
        platform::set_draw_bands(true);
        long changed = 0, drawn = 0;
        for (size_t i = 0; i < shots[0].px.size(); ++i) changed += shots[0].px[i] != shots[1].px[i];
        Picture bare;
        platform::clear_screen();
        draw_colour_bars();
        bare = grab();
        // Compares the shot with the bare bars, so a draw that left nothing on screen cannot pass
        // by matching an empty reference.
        for (size_t i = 0; i < bare.px.size(); ++i) drawn += bare.px[i] != shots[1].px[i];
        EXPECT_EQ(changed, 0) << d.what;
        EXPECT_GT(drawn, 0) << d.what << ": the draw must show";
    }
}

// An opaque picture drawn blended at full strength, unturned and unscaled,
// is copied in whole texel runs, and at a fraction of a pixel mixed without
// the blend except along its edges: the same pixels as the per-pixel loops,
// for a whole picture and for a cell whose neighbours must not show.
TEST_F(PlatformHeadless, OpaquePicturesMovedByFractionsMatchPixelByPixel) {
    platform::clear_screen();
    draw_colour_bars();
    // The sheet is the bar background plus a yellow box, saved and then loaded both as a whole and
    // as two 100 x 100 cells from a grid 10 across and 1 down.
    platform::draw_box(300, 200, 400, 300, platform::color(250, 250, 20), true);
    const std::string sheet = "/tmp/qm-opaque-" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(platform::save_screenshot(sheet.c_str()), 0);
    const int whole = platform::load_image(sheet.c_str());
    int cells[2];
    const int loaded_cells = platform::load_image_cells(sheet.c_str(), 2, 10, 1, 100, 100, cells);
    ::unlink(sheet.c_str());
    ASSERT_GE(whole, 0);
    ASSERT_EQ(loaded_cells, 0);
    const struct {
        const char* what;
        platform::BlendMode blend;
        bool bilinear;
        bool cell;
        double cx, cy;
    } cases[] = {
        {"whole runs, off two edges", platform::BLEND_NONE, false, false, 530, 370},
        {"half a pixel both ways", platform::BLEND_NONE, true, false, 480.5, 390.5},
        {"a cell at quarter pixels", platform::BLEND_ALPHA, true, true, 300.25, 200.75},
        {"a cell on texel centres", platform::BLEND_ALPHA, true, true, 701, 42},
    };
    for (const auto& d : cases) {
        Picture shots[2];
        for (int k = 0; k < 2; ++k) {
            // Only row blending is switched here; the thread split keeps its setting.
            platform::set_row_blends(k == 1);
            platform::clear_screen();
            platform::draw_box(0, 0, 1000, 750, platform::color(30, 60, 90), true);
            // Full strength 255 with the picture opaque is the case that is copied in whole runs
            // of texels.
            platform::set_blend(d.blend, 255);
            platform::set_bilinear(d.bilinear);
            // Scale 1 and no turn; the fractional centres test mixing at fractions of a pixel, and
            // a cell must not pull in texels from the cells beside it.
            platform::draw_rota(d.cx, d.cy, 1.0, 0.0, d.cell ? cells[1] : whole, true);
            platform::set_blend(platform::BLEND_NONE, 0);
            platform::set_bilinear(false);
            shots[k] = grab();
        }
        platform::set_row_blends(true);
        long changed = 0;
        for (size_t i = 0; i < shots[0].px.size(); ++i) changed += shots[0].px[i] != shots[1].px[i];
        EXPECT_EQ(changed, 0) << d.what;
    }
}
