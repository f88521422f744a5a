#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "platform/world/time.h"
#include "platform/world/world.h"

namespace sb {

nlohmann::json DescribeState() {
  return {{"scene", SceneName()},
          {"paused", Time::scale == 0 || World::Current().suspended},
          {"timeScale", Time::scale}};
}

}  // namespace sb
