#pragma once

#include "platform/world/object.h"

namespace sb {

class CTRL_Item final : public Component {
 public:
  int chest_drop = 0;
};

}  // namespace sb
