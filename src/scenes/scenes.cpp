#include "scenes/scenes.h"

#include "game/core/database.h"
#include "platform/services/services.h"
#include "scenes/home/home.h"
#include "scenes/sdk/sdk_demo.h"

namespace sb {
namespace {

void BuildFirstScene() { Object::Create("Database").Add<Database>(); }

}  // namespace

void AddScenes(World& world) {
  world.AddScene(std::string(kFirstScene), BuildFirstScene);
  world.AddScene("HomeScene", BuildHomeScene);
  if (services().edition.debug) world.AddScene("SdkDemo", BuildSdkDemo);
}

}  // namespace sb
