// The story archive of the home scene, behind the "Story" tile: what each king has said so far, and the story
// scenes to watch again.
#pragma once

#include "scenes/home/home.h"

namespace sb {

void AddStoryArchive(Home& home);

}  // namespace sb
