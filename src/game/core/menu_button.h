#pragma once

#include "platform/world/object.h"

namespace sb {

// Opens and closes the home menu's panels, saving each time.
class MenuButton final : public Component {
 public:
  Ref<Object> ShopPanel;
  Ref<Object> CharacterPanel;

  void OpenShop() { Switch(*ShopPanel, true); }
  void CloseShop() { Switch(*ShopPanel, false); }
  void OpenEvent();
  void CloseEvent() { Switch(*CharacterPanel, false); }

 private:
  static void Switch(Object& panel, bool shown);
};

}  // namespace sb
