<<<<<<< Updated upstream
#include "scenes/scenes.h"

#include "game/core/database.h"

namespace sb {
namespace {

void BuildFirstScene() { Object::Create("Database").Add<Database>(); }

}  // namespace

void AddScenes(World& world) { world.AddScene(std::string(kFirstScene), BuildFirstScene); }

}  // namespace sb
=======
>>>>>>> Stashed changes
