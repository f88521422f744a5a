#include "scenes/sdk/ad_placeholder.h"

#include "platform/services/services.h"
#include "scenes/kit/buttons.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kStripHeight = 170;

// `dress` fills a plate at `place` that reports its taps; the close button goes on top.
AdPlaceholder& Make(std::string name, Place place, int drawOrder,
                    const std::function<void(Image&, AdPlaceholder&)>& dress) {
  // Declared outside the lambda so that it outlives it. `Build` has to run the lambda before it
  // returns, since `*ad` is read straight after.
  Ref<AdPlaceholder> ad;
  Build([&] {
    Object& screen = Screen(std::move(name), drawOrder);
    screen.KeepAcrossScenes();
    ad = screen.Add<AdPlaceholder>();
    Image& plate = Panel(screen, place, kPanel, 0);
    plate.object().Add<Button>().Bind(Call<&AdPlaceholder::Click>(*ad));
    dress(plate, *ad);
    CloseButton(plate.object(), Call<&AdPlaceholder::Close>(*ad));
  });
  return *ad;
}

void DressStrip(Image& plate, AdPlaceholder& /*ad*/) {
  plate.radius = 32;
  plate.border = 6;
  plate.borderColor = kAd;
  Icon(plate.object(), Pin(anchor::kLeft, {36, 0}, {110, 110}), "ad");
  Term(plate.object(), Fill(170, 16, 160, 16), "ad_placeholder_title", kHeading);
}

void AddCountdown(Object& page, Ref<AdPlaceholder> ad) {
  Image& dial = Plate(page, Centered({220, 220}, {0, 330}), kInk, kRound);
  dial.border = 12;
  dial.borderColor = kAd;
  // Rounds up, so 2.1 seconds left reads 3, and 0 appears only when no time is left.
  Live(
      dial.object(), Fill(), [ad] { return N0(std::ceil(ad->secondsLeft)); }, kBanner.In(kCream));
}

}  // namespace

AdPlaceholder& AdPlaceholder::FullScreen(float seconds, bool rewarded) {
  return Make("FullScreenAd", Fill(), order::kAd, [&](Image& plate, AdPlaceholder& ad) {
    ad.secondsLeft = seconds;
    plate.bottomColor = kInk;
    Object& page = plate.object();
    Glow(page, Centered({1000, 1000}, {0, -400}), kAd.WithAlpha(0.45f));
    Icon(page, Centered({400, 400}, {0, -400}), "ad");
    Term(page, Centered({960, 110}, {0, -90}), "ad_placeholder_title", kTitle.Sized(80));
    Term(page, Centered({880, 170}, {0, 70}), "ad_placeholder_body", kBody.Sized(44));
    AddCountdown(page, ad);
    Term(page, Centered({880, 130}, {0, 550}), rewarded ? "ad_placeholder_reward" : "ad_placeholder_break",
         kBody.In(kMuted));
  });
}

AdPlaceholder& AdPlaceholder::Banner(bool isTop) {
  // One below the full-screen order, so that a full-screen ad covers a banner that is still up.
  return Make("BannerAd", isTop ? Top(8, kStripHeight, 8) : Bottom(8, kStripHeight, 8), order::kAd - 1,
              DressStrip);
}

AdPlaceholder& AdPlaceholder::Native(float y) {
  const float height = 2 * kStripHeight;
  // The strip is 340 tall, and the clamp keeps all of it on the canvas: a `y` of -50 becomes 0,
  // and one too low ends flush with the bottom edge.
  return Make("NativeAd", Top(std::clamp(y, 0.f, kCanvasSize.y - height), height, 60), order::kAd - 1,
              DressStrip);
}

void AdPlaceholder::Remove() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace sb
