// Item placeholder: no item pool yet.
#include "player/items.h"

namespace player {

void load_item_images() {}
void update_items() {}
void draw_items() {}

}  // namespace player
