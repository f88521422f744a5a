/*
 * Names a model and, at each enabling, restarts its appearance time, clears its flash and draws a
 * new phase.
 */
#include "platform/visual/model.h"

#include "platform/world/random.h"

namespace sb {

void Model::SetName(std::string_view modelName) {
  name_ = modelName;
  id_ = Symbol(modelName);
}

void Model::OnEnable() {
  Listed::OnEnable();
  shownAt_ = Time::now;
  flashedAt_ = -1;
  phase_ = Looks().Float(0, 1);
}

}  // namespace sb
