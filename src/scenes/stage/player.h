#pragma once

#include "game/run/game_manager.h"

namespace sb {

// The mage with her vitals, movement and three models, and the `GameManager` and `PlayerDie` that go with her
// on `controller`. Her animator has the flags "Run" and "Dash" and the triggers "Die", "Revival" and "Cheer".
Object& AddPlayer(Object& controller);

// The camera that looks down on her, and shakes. What it hangs from may slide it along the ground, to frame
// more of the field ahead of her.
Object& AddFollowingCamera(Object& player, Color background);

}  // namespace sb
