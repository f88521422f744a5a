#pragma once

#include "platform/ui/controls.h"

namespace sb {

// Drives the SDK's demo scene: a button for each feature, found among its descendants by name, and a log
// view.
class sample final : public Component {
 public:
  // The label fills the rect, which is the one item of a scroll view.
  Ref<Rect> cclogContent_RectTransform;
  Ref<Label> cclogText_Text;

  void Log(std::string_view log, bool clear = false);

 private:
  void OnCreate() override;
  void OnStart() override;

  void Bind(const std::string& button, std::function<void()> call);
  // For callbacks, which may come when the scene is gone.
  static void LogTo(Ref<sample> demo, std::string_view line);

  void RewardAd();
  void InterstitialAd();
  void NativeAd();
  void Buy();

  std::vector<Subscription> sdkEvents_;
};

}  // namespace sb
