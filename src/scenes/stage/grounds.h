// What each stage is played on. The textures live as long as the program, so materials may point at them.
#pragma once

#include "platform/visual/ground.h"

namespace sb {

struct StageGrounds {
  // Shown at texture scale 1 when the stage begins.
  const GroundTexture* firstGroundTex;
  // What an area change picks from, sized for the texture scale that it sets in this stage. The fifth stage's
  // are used by index: 0 to 2 ash, 3 desert, 4 meadow, 5 highlands, 6 graveyard, 7 the keeper's tiles.
  std::vector<const GroundTexture*> GroundTex;
  // For the camera.
  Color background;
};

// Stages count from 1 to 6; any other number gives the nearest.
const StageGrounds& GroundsOf(int stage);

}  // namespace sb
