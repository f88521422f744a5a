#pragma once

#include "platform/world/component.h"

namespace sb {

// What stands where an ad would be, over everything else and across scenes, until it is removed. It needs no
// frames, so it works while the world is suspended.
class AdPlaceholder final : public Component {
 public:
  static AdPlaceholder& FullScreen(float seconds, bool rewarded);
  static AdPlaceholder& Banner(bool isTop);
  static AdPlaceholder& Native(float y);

  Event<> onClick, onClose;
  // Counted down by whoever shows it.
  float secondsLeft = 0;

  void Click() { onClick(); }
  void Close() { onClose(); }
  void Remove();
};

}  // namespace sb
