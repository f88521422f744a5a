/*
 * Checks how touches reach the widgets: taps, drags, covered and clipped controls, panels that are
 * still popping in, the back key and the on-screen stick. The fixture builds a scrolling shop of
 * twenty buttons, each of which notes its number in the till when clicked. Tests touch points on
 * the screen and then read from the till which buttons really took the touch.
 */
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "support/game_test.h"

namespace sb {
namespace {

struct Till final : Component {
  std::vector<int> sold;
  void Sell(int item) { sold.push_back(item); }
};

class Interface : public WorldTest {
 protected:
  Interface() {
    till = Object::Create("Till").Add<Till>();
    Object& list = kit::ScrollColumn(kit::Screen("Shop", 0), Top(0, 600), 20);
    for (int item = 0; item < 20; ++item) {
      buttons.push_back(
          kit::BlankButton(list, Top(0, 120), kWhite, sb::Call<&Till::Sell>(*till, item)).button);
    }
    view = list.GetInParents<ScrollView>();
    Frame();
  }

  Ref<Till> till;
  Ref<ScrollView> view;
  std::vector<Ref<Button>> buttons;
};

TEST_F(Interface, ATapClicksAndADragScrollsInstead) {
  TapAt({500, 70});
  // The finger goes down over the list and moves up by 300. Nearly all of that must become
  // scrolling, and nothing may be sold.
  Drag({500, 500}, {500, 200});
  EXPECT_GT(view->offset(), 290);
  Tap("Till::Sell(19)");
  EXPECT_THAT(till->sold, testing::ElementsAre(0, 19));
}

// Three reasons to refuse are tried in turn: the first button is off, the point at 900 lies below
// the 600 high list, and the overlay then covers the button at 210.
TEST_F(Interface, ControlsThatAreOffCoveredOrClippedTakeNoTouch) {
  buttons[0]->interactable = false;
  TapAt({500, 70});
  TapAt({500, 900});
  kit::Overlay("Dim").root.SetActive(true);
  Frame();
  TapAt({500, 210});
  EXPECT_THAT(till->sold, testing::IsEmpty());
  EXPECT_THAT(Controls(), testing::IsEmpty());
}

TEST_F(Interface, TheBackKeyClosesOnlyTheTopmostPanel) {
  std::vector<Object*> panels;
  // The panel with the higher order is made and opened first, so being topmost has to come from
  // the order and not from being the latest.
  for (const int order : {30, 20}) {
    const kit::Dialog dialog = kit::Popup("Panel", "Close", {900, 900}, order);
    kit::CloseButton(dialog.window, {"", [&root = dialog.root] { root.SetActive(false); }});
    dialog.root.SetActive(true);
    panels.push_back(&dialog.root);
  }
  Wait(0.5f);
  Back();
  EXPECT_FALSE(panels[0]->active());
  EXPECT_TRUE(panels[1]->active());
}

// The second tap of a double tap that opens a panel, or a tap on a card that has not yet come, would take
// what the player never saw. The back key still closes the panel at once.
TEST_F(Interface, APanelTakesNoTapUntilItHasPoppedInButTheBackKeyClosesItAtOnce) {
  const kit::Dialog dialog = kit::Popup("Panel", "Close", {900, 900});
  Object& late = kit::Group(dialog.body, "Late", Top(0, 300));
  late.Add<kit::PopIn>(0.3f);
  kit::BlankButton(late, Fill(), kWhite, sb::Call<&Till::Sell>(*till, 100));
  const kit::Key close =
      kit::CloseButton(dialog.window, {"", [&root = dialog.root] { root.SetActive(false); }});
  kit::BlankButton(kit::Screen("Opener", 5), Top(1500, 200), kWhite,
                   {"", [&root = dialog.root] { root.SetActive(true); }});
  Frame();
  const Vec2 opener{500, 1600};
  TapAt(opener);
  // The points are noted early so that the taps below land there whether or not the controls
  // accept them yet.
  const Vec2 card = FindWidget(late)->center;
  const Vec2 cross = FindWidget(close.object)->center;
  Wait(0.05f);
  TapAt(cross);
  TapAt(card);
  // The card has a PopIn of its own, so some 0.3 seconds after opening it must still refuse a tap.
  // Half a second later the same tap sells item 100.
  Wait(0.25f);
  TapAt(card);
  EXPECT_TRUE(dialog.root.active());
  EXPECT_THAT(till->sold, testing::IsEmpty());
  Wait(0.5f);
  TapAt(card);
  EXPECT_THAT(till->sold, testing::ElementsAre(100));

  TapAt(cross);
  TapAt(opener);
  // No wait comes between opening and the back key, since that key need not let the panel arrive
  // first.
  Back();
  EXPECT_FALSE(dialog.root.active());
}

TEST_F(Interface, AFloatingStickFollowsTheFingerAndAFixedOneIgnoresFarTouches) {
  Joystick& stick = kit::OnScreenJoystick();
  Vec2 strongest(0);
  // The stick returns to zero when the finger lifts, so its direction is sampled in each frame of
  // the drag. The largest value per axis is kept, which is enough for a drag straight up.
  onFrame.Bind([&] { strongest = glm::max(strongest, stick.direction()); });
  stick.mode = Joystick::Mode::Fixed;
  Drag({200, 1000}, {200, 700});
  EXPECT_EQ(strongest, Vec2(0));
  stick.mode = Joystick::Mode::Floating;
  Drag({200, 1000}, {200, 700});
  EXPECT_EQ(strongest, Vec2(0, 1));
  EXPECT_EQ(stick.direction(), Vec2(0));
}

}  // namespace
}  // namespace sb
