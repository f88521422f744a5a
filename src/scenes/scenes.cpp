#include "scenes/scenes.h"

#include "game/core/database.h"
#include "scenes/home/home.h"

namespace sb {
namespace {

void BuildFirstScene() { Object::Create("Database").Add<Database>(); }

}  // namespace

void AddScenes(World& world) {
  world.AddScene(std::string(kFirstScene), BuildFirstScene);
  world.AddScene("HomeScene", BuildHomeScene);
}

}  // namespace sb
