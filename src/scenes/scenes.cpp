#include "scenes/scenes.h"

namespace sb {

void AddScenes(World& world) { world.AddScene(std::string(kFirstScene), [] {}); }

}  // namespace sb
