// Effect kind numbers: the row of each kind in effects/'s kind table and the
// key the frame composition draws by.
#pragma once

namespace core {

// Effect kinds. Only these numbers are ever created; the others have a row
// that only ages the slot.
enum EffectKind : int {
    EFFECT_BLAST = 0,
    EFFECT_RING = 1,
    EFFECT_SHARD = 2,
    EFFECT_PULSING_SPARK = 3,
    EFFECT_HIT_FLASH = 4,
    EFFECT_BOSS_HIT_FLASH = 6,
    EFFECT_SPARKLE = 11,
    EFFECT_CHARGE_MOTE = 12,
    EFFECT_WHITE_OUT = 13,
    EFFECT_INTRO_TOP = 15,
    EFFECT_INTRO_BOTTOM = 16,
    EFFECT_INTRO_CAPTION = 17,
    EFFECT_TARGET_MARK = 18,
    EFFECT_ITEM_GLINT = 20,
    EFFECT_AURA_SPARK = 21,
    EFFECT_TIME_ORB = 24,
    EFFECT_BEAM = 27,
    EFFECT_BOLT_COLUMN = 28,
    EFFECT_BOLT = 29,
    EFFECT_BOLT_GLOW = 30,
    EFFECT_BOLT_FLASH = 31,
    EFFECT_CHAIN_DIGIT = 32,
    EFFECT_EMBER = 33,
    EFFECT_TIME_FLASH = 34,
    EFFECT_LASER_SWEEP = 35,
    EFFECT_ANCHOR_BANNER = 36,
    EFFECT_START_CAPTION = 37,
    EFFECT_RESULT_CAPTION = 38,
};
constexpr int EFFECT_KIND_COUNT = 39;  // kinds 0..38 have a row

}  // namespace core
