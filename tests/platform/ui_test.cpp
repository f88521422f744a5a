#include "scenes/kit/dialogs.h"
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
  Drag({500, 500}, {500, 200});
  EXPECT_GT(view->offset(), 290);
  Tap("Till::Sell(19)");
  EXPECT_THAT(till->sold, testing::ElementsAre(0, 19));
}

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

TEST_F(Interface, AFloatingStickFollowsTheFingerAndAFixedOneIgnoresFarTouches) {
  Joystick& stick = kit::OnScreenJoystick();
  Vec2 strongest(0);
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
