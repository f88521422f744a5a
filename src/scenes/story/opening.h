#pragma once

#include "platform/world/object.h"

namespace sb {

class MoveToHome_Intro;

// The skip button in the top right corner, which the back key presses too, and the line that takes its place
// on the way home.
MoveToHome_Intro& AddWayHome(Object& screen);

// The opening in two lines, which carries `Intro` on `screen`: the title and the motto fade in, the screen
// turns white and the home scene follows. Returns what holds the lines.
Object& AddSimpleOpening(Object& screen);

// Shown on the very first play; it ends at home.
void BuildOpeningScene();

}  // namespace sb
