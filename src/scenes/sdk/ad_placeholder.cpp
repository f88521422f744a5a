#include "scenes/sdk/ad_placeholder.h"

#include "platform/world/object.h"

namespace sb {
namespace {

AdPlaceholder& Make(std::string name, float seconds) {
  AdPlaceholder* ad = nullptr;
  Build([&] { ad = &Object::Create(std::move(name)).Add<AdPlaceholder>(); });
  ad->object().KeepAcrossScenes();
  ad->secondsLeft = seconds;
  return *ad;
}

}  // namespace

AdPlaceholder& AdPlaceholder::FullScreen(float seconds, bool) { return Make("FullScreenAd", seconds); }
AdPlaceholder& AdPlaceholder::Banner(bool) { return Make("BannerAd", 0); }
AdPlaceholder& AdPlaceholder::Native(float) { return Make("NativeAd", 0); }

void AdPlaceholder::Remove() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace sb
