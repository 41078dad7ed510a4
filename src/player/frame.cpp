// Frame composition placeholder until the layers exist.
#include "player/frame.h"

namespace player {

void compose_frame() {}

}  // namespace player
