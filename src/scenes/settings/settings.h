// What the home scene and the stages share of settings and sound.
#pragma once

#include "game/core/control_panel.h"

namespace sb {

// The settings panel with everything it leads to; at home that includes the cloud copy. Bind a button to
// `Open_ControlPanel` of the result.
OpenControlPanel& AddSettings();

// The scene's background music.
void AddMusic(std::vector<std::string> clips);

}  // namespace sb
