// Items dropped by defeated enemies.
#pragma once

namespace player {

// Loads the two item pictures (start-up).
void load_item_images();
// One frame of the item pool.
void update_items();
void draw_items();

}  // namespace player
