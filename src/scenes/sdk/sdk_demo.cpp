/*
 * Lays out the SDK test scene: a title, a grid of feature buttons and a scrolling log. The
 * `sample` component sits on the screen object, and `AddLogView` hands it the log's rectangle and
 * label to write to. The close button loads the home scene.
 */
#include "scenes/sdk/sdk_demo.h"

#include "game/sdk_bridge/qv_app.h"
#include "game/sdk_bridge/sample.h"
#include "platform/world/world.h"
#include "scenes/kit/buttons.h"

namespace sb {
namespace {

using namespace kit;

struct Feature {
  const char* object;
  const char* caption;
  const char* icon;
  Color color;
};

// Ten entries in two lanes make five rows: 5 * 120 plus 4 gaps of 20 is 680, which fits the grid's
// height of 700. Two more entries would need a taller grid.
constexpr Feature kFeatures[] = {
    {"Button_RewardAd", "Rewarded ad", "ad", kAd},      {"Button_InterstitialAd", "Interstitial", "ad", kAd},
    {"Button_BannerAd", "Banner", "ad", kAd},           {"Button_NativeAd", "Native ad", "ad", kAd},
    {"Button_Track1", "Plain event", "list", kRaised},  {"Button_Track2", "With a value", "list", kRaised},
    {"Button_Track3", "With a token", "list", kRaised}, {"Button_Buy", "Buy", "shop", kConfirm},
    {"Button_Clear", "Clear log", "reset", kRaised},    {"Button_Exit", "Quit", "power", kDanger},
};

void AddFeatureButtons(Object& screen) {
  Object& grid = Column(screen, Top(230, 700, 40), 20);
  grid.Need<Stack>().lanes = 2;
  for (const Feature& feature : kFeatures) {
    const Key key = IconTextButton(grid, Centered({490, 120}), feature.icon, "", feature.color);
    // No handler is passed to these buttons; the object name is what tells one from another.
    key.object.name = feature.object;
    // The captions are plain text rather than terms to translate, hence the empty term above.
    key.label->SetText(feature.caption);
  }
}

void AddLogView(Object& screen, sample& demo) {
  Object& well = Plate(screen, Fill(40, 950, 40, 190), kInk).object();
  Object& lines = Group(ScrollColumn(well, Fill(24), 0), "Lines", Top(0, 0));
  demo.cclogContent_RectTransform = lines.Need<Rect>();
  demo.cclogText_Text = Words(lines, Fill(), "", kNote.Sized(32).Left());
  demo.cclogText_Text->verticalAlign = Label::Align::Start;
}

}  // namespace

void BuildSdkDemo() {
  Object& screen = Screen("SdkDemo", order::kHud);
  Gradient(screen, Fill(), kPanel, kRaised);
  screen.Add<AppName>().Title = Words(screen, Top(50, 90, 160), "", kTitle);
  Words(screen, Top(140, 50, 160), "Publisher SDK demo", kNote);
  CloseButton(screen, {"LeaveSdkDemo", [] { LoadScene("HomeScene"); }});
  AddFeatureButtons(screen);
  AddLogView(screen, screen.Add<sample>());
}

}  // namespace sb
