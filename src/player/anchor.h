// The anchor and its chain.
#pragma once

namespace player {

// Clears the anchor record.
void clear_anchor();

}  // namespace player
