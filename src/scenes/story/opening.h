#pragma once

#include "platform/world/object.h"

namespace sb {

// The opening in two lines, which carries `Intro` on `screen`: the title and the motto fade in, the screen
// turns white and the home scene follows. Returns what holds the lines.
Object& AddSimpleOpening(Object& screen);

// Shown on the very first play; it ends at home.
void BuildOpeningScene();

}  // namespace sb
