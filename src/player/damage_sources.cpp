// The readers of the damage and pickup test. The enemy slots (1000) and
// the item pool (128) are read through their own readers. The boss bullets
// (248) are not built yet, so that table reads as empty: no slots, and a
// reader that finds nothing. When it lands, its count and reader here change
// to read it:
//   boss bullets: active above 0 is live; box_left..box_bottom and damage.
#include "player/damage_sources.h"

#include "player/items.h"
#include "world/enemies.h"

namespace player {

namespace {

bool no_bullet(int, world::Box*, int*) { return false; }

}  // namespace

DamageSources damage_sources = {world::ENEMY_SLOT_COUNT, world::read_active_enemy, 0, no_bullet,
                                 ITEM_SLOT_COUNT,          read_live_item,           take_item};

}  // namespace player
