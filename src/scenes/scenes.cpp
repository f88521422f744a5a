#include "scenes/scenes.h"

#include "game/core/database.h"
#include "platform/services/services.h"
#include "scenes/home/economy.h"
#include "scenes/sdk/sdk_demo.h"
#include "scenes/stage/stage.h"

namespace sb {
namespace {

void BuildFirstScene() { Object::Create("Database").Add<Database>(); }

}  // namespace

void AddScenes(World& world) {
  world.AddScene(std::string(kFirstScene), BuildFirstScene);
  world.AddScene("HomeScene", BuildHomeScene);
  for (int stage = 1; stage <= kEndlessStage; ++stage) {
    world.AddScene("Stage" + std::to_string(stage), [stage] { BuildStage(stage); });
  }
  if (services().edition.debug) world.AddScene("SdkDemo", BuildSdkDemo);
  if (services().edition.debug) world.AddScene("WheelLab", BuildWheelLab);
}

}  // namespace sb
