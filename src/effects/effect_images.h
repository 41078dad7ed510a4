// The effect pictures: loaded once at start-up, the intro pictures per stage.
// A handle of -1 (not loaded, or failed) draws nothing.
#pragma once

#include <type_traits>

namespace effects {

constexpr int LIGHT_FRAMES = 4;   // "light2.dat", 4 cells of 64 x 64 in a row
constexpr int LIGHT_FRAME_SIZE = 64;
constexpr int INTRO_PICTURES = 3;  // top half, bottom half, caption

struct EffectImages {
    int blast = -1, ring = -1, shard = -1, heroine_blast = -1, hit_flash = -1;
    int beam = -1, charge = -1, white_out = -1;
    int light[LIGHT_FRAMES] = {-1, -1, -1, -1};
    int power = -1, target = -1, curtain = -1, ember = -1, laser = -1;
    int bolt = -1, bolt_root = -1, bolt_column = -1, bolt_glow = -1, bolt_flash = -1;
    int anchor_banner = -1, start_caption = -1, win_caption = -1, lose_caption = -1;
    int intro[INTRO_PICTURES] = {-1, -1, -1};
};
static_assert(std::is_trivially_copyable_v<EffectImages>);

extern EffectImages effect_images;

}  // namespace effects
