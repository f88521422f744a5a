#include "game/core/tutorial.h"

#include "game/core/database.h"
#include "game/shop/currencies.h"
#include "scenes/home/features.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr Color kShade = kInk.WithAlpha(0.72f);

// Keeps a clear window over its target, and the speech on the roomier side of it. The window's own button
// takes the tap, once, so a step can be done whatever state the target is in.
class Spotlight final : public Component {
 public:
  Ref<Object> target;
  Ref<Button> window;
  Ref<Rect> speech;

 private:
  void OnEnable() override {
    window->interactable = true;
    if (ScrollView* list = target->GetInParents<ScrollView>()) list->Reveal(*target);
    OnLateUpdate();
  }

  void OnLateUpdate() override {
    const std::optional<Widget> shown = FindWidget(*target);
    const Vec2 center = shown ? shown->center : kCanvasSize / 2.f;
    const Vec2 half = (shown ? shown->size / 2.f : Vec2(100)) + 18.f;
    // Even numbers fall on whole pixels more often, which keeps the shades from showing seams.
    const auto snapped = [](Vec2 point) { return glm::round(point / 2.f) * 2.f; };
    window->object().parent()->Need<Rect>().place = {Vec2(0), Vec2(0), snapped(center - half),
                                                     snapped(center + half)};
    const bool low = center.y > kCanvasSize.y / 2;
    speech->place = Top(low ? center.y - half.y - 400 : center.y + half.y + 170, 320, 50);
  }
};

// Whatever she opened before the tour began is closed the way she would close it, so that nothing stands
// between a spotlight and its target.
class ClosesOpenPanels final : public Component {
  void OnEnable() override {
    const std::vector<Canvas*> open = Canvas::All();
    for (const Canvas* canvas : open) {
      if (canvas->order < order::kPanel || canvas->order >= order::kTutorial) continue;
      Object* close = canvas->object().Find("Close");
      if (close && close->active()) close->Need<Button>().Click();
    }
  }
};

// Four shades reach from the window's sides past the screen's edges.
void AddShades(Object& hole) {
  constexpr float kFar = 2000;
  for (const Place& place :
       {Place{{0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, 0}}, Place{{0, 1}, {1, 1}, {-kFar, 0}, {kFar, kFar}},
        Place{{0, 0}, {0, 1}, {-kFar, 0}, {0, 0}}, Place{{1, 0}, {1, 1}, {0, 0}, {kFar, 0}}}) {
    Panel(hole, place, kShade, 0);
  }
  for (const float edge : {0.f, 1.f}) {
    Panel(hole, {{0, edge}, {1, edge}, {-5, -5}, {5, 5}}, kGold, kRound);
    Panel(hole, {{edge, 0}, {edge, 1}, {-5, -5}, {5, 5}}, kGold, kRound);
  }
}

Rect& AddSpeech(Object& overlay, std::string term) {
  Object& bubble = Plate(overlay, Top(0, 320), kCream, 48).object();
  bubble.Add<PopIn>();
  Icon(Panel(bubble, Pin(anchor::kLeft, {28, 0}, {230, 264}), kRaised).object(), Fill(12), "model:God");
  Term(bubble, Fill(286, 24, 36, 24), std::move(term), kBody.Sized(42).In(kInk).Left());
  return bubble.Need<Rect>();
}

// `alsoDo` stands in for the tap that the target would have had.
Object& AddStep(Object& screen, Object& target, std::string term, Handler next,
                std::function<void()> alsoDo = {}) {
  Object& overlay = Group(screen, term);
  Object& hole = Group(overlay, "Hole");
  AddShades(hole);
  Button& window = Group(hole, "Window").Add<Button>();
  window.Bind({"", std::move(alsoDo)}).Bind(std::move(next));
  window.onClick.Bind([&window] { window.interactable = false; });
  Icon(hole, Pin(anchor::kBottom, {40, 90}, {140, 140}), "hand").object().Add<Bob>(Vec2(0, 14), 0.8f);

  Spotlight& spotlight = overlay.Add<Spotlight>();
  spotlight.target = target;
  spotlight.window = window;
  spotlight.speech = AddSpeech(overlay, std::move(term));
  overlay.SetActive(false);
  return overlay;
}

// A refused purchase would send her to the shop in the middle of the tour.
std::function<void()> BuyIf(Object& button, bool (*affordable)()) {
  return [button = Ref(button), affordable] {
    if (affordable()) button->Need<Button>().Click();
  };
}

bool CanPayForPower() { return StageGems() && StageGems()->balance.Get() >= Database::data.BaseDamage_Gem; }
bool CanPayForHealth() { return Database::data.Coin >= Database::data.maxhp_coin; }

}  // namespace

void AddTutorial(Home& home, Button& closeMages) {
  using Tour = TutorialManager;
  Object& screen = Screen("Tutorial", order::kTutorial);
  Tour& tour = screen.Add<Tour>();
  tour.CloseShop = home.CloseShop;
  tour.CloseEvent = closeMages;
  tour.ShopButton = home.ShopButton;
  tour.Gem_Button = home.GemButton;
  tour.GemUpgrade = home.GemUpgrade;
  tour.HPUpgrade = home.HPUpgrade;
  Image& protect = Panel(screen, Fill(), kClear);
  protect.blocksTouch = true;
  protect.object().SetActive(false);
  tour.Protect = protect.object();

  Object& gemTab = home.GemUpgrade->object();
  Object& power = *home.upgradeScreen->Find("BaseDamage_Button");
  Object& health = *home.upgradeScreen->Find("MaxHP_Button");
  tour.Tutorial_Gem_1 = AddStep(screen, gemTab, "TutorialGemTab", Call<&Tour::Tutorial_2_go>(tour),
                                [tab = Ref(gemTab)] { tab->Need<Toggle>().Click(); });
  tour.Tutorial_Gem_1->Add<ClosesOpenPanels>();
  tour.Tutorial_Gem_2 = AddStep(screen, power, "TutorialGemUpgrade", Call<&Tour::Tutorial_Gem_3_1_Go>(tour),
                                BuyIf(power, CanPayForPower));
  tour.Tutorial_2_2 = AddStep(screen, health, "TutorialGoldUpgrade", Call<&Tour::Tutorial_Gem_3_2_Go>(tour),
                              BuyIf(health, CanPayForHealth));
  tour.Tutorial_Gem_3 =
      AddStep(screen, home.ShopButton->object(), "TutorialShop", Call<&Tour::Tutorial_Gem_4_Go>(tour));
  tour.Tutorial_Gem_4 = AddStep(screen, home.GemButton->object(), "TutorialGemPage",
                                Call<&Tour::Tutorial_Gem_4_GemButton>(tour));
}

}  // namespace sb
