// Anchor placeholder: there is no anchor yet.
#include "player/anchor.h"

namespace player {

void clear_anchor() {}

}  // namespace player
