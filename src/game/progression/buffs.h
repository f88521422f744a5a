#pragma once

#include "platform/world/object.h"

namespace sb {

class CTRL_Buff final : public Component {
 public:
  float Buff_Power_Value = 1;
  int Buff_Magnetic_Value = 1;
};

}  // namespace sb
