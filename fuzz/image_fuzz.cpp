// Fuzzes the picture decoders (PNG and JPEG, told apart by content) through
// a scratch file, as the game reads them.
#include "platform/headless.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/qm-image-fuzz-" + std::to_string(::getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    platform::decode_image_file(path.c_str(), &pixels, &w, &h);
    return 0;
}
