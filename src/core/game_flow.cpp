// The one game-flow record.
#include "core/game_flow.h"

namespace core {

GameFlow flow;

}  // namespace core
