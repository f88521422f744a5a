#pragma once

#include "platform/world/object.h"

namespace sb {

// Trades gems between neighbouring colours, ten of the lower for one of the higher. Purple is not traded.
class ExchangeGem final : public Component {
 public:
  static constexpr int kRate = 10, kHighestColour = 4;

  Ref<Object> Panel;

  void LoadExchangeGemPanel();
  void CloseExchangeGemPanel();
  // Trades as many as it can at once.
  static void Exchange(int from, int to);

 private:
  void OnStart() override { Panel->SetActive(false); }
};

}  // namespace sb
