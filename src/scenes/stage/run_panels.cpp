/*
 * Builds the two panels that interrupt a run, one for a pause and one for her fall, and wires
 * their buttons to the game, home, ad and revival code. Both panels share one `HomeButton` on the
 * controller. The finished panels go to the `GameManager`, and the fall panel also to `PlayerDie`
 * and to its own `RevivalButton`. The controller's `AdmobAdManager` and `PlayerDie` are looked up
 * here, so whatever adds them has to run first.
 */
#include "scenes/stage/run_panels.h"

#include "scenes/settings/settings.h"

#include "game/ads/run_ad_manager.h"
#include "game/layers.h"
#include "game/progression/field_drops.h"
#include "game/progression/run_end.h"
#include "game/progression/run_hud.h"
#include "game/run/player_die.h"
#include "game/run/player_displays.h"
#include "game/run/revival.h"
#include "platform/services/text.h"
#include "scenes/balances.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/settings/settings.h"
#include "scenes/stage/run_start.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kRevivalReach = 4.5f;

// Runs whenever its object is shown.
class OnShow final : public Component {
 public:
  explicit OnShow(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  // Called without a check, so the function passed in must not be empty.
  void OnEnable() override { refresh_(); }

  std::function<void()> refresh_;
};

Label& AddStat(Object& row, std::string icon) {
  const IconAndLabel counter = Counter(row, Centered({270, 80}), std::move(icon));
  return counter.label;
}

void AddPausePanel(const Stage& stage, HomeButton& home) {
  const Dialog dialog = Popup("PausePanel", "PauseTitle", {900, 950});
  auto& panel = dialog.root.Add<PausePanel>();
  // The term is put together from the number, as "StageName3" for stage 3, so each stage that can
  // be paused needs a text under such a name.
  Term(dialog.body, Top(0, 70), "StageName" + std::to_string(stage.number), kHeading.In(kMuted));
  Object& row = Row(dialog.body, Top(90, 90), 24);
  Label& time = AddStat(row, "clock");
  Label& kills = AddStat(row, "skull");
  // The labels belong to this same dialog and are held by plain reference; the manager lies
  // outside it and is held through a `Ref`.
  dialog.root.Add<EachFrame>([&time, &kills, manager = Ref(stage.manager)] {
    time.SetText(CountdownText(manager->playtime));
    kills.SetText(N0(manager->kill));
  });
  Term(dialog.body, Top(210, 130, 30), "IntroTipUpgrades", kNote);
  const Key resume = IconTextButton(dialog.body, Pin(anchor::kTop, {0, 380}, {560, 170}), "play",
                                    "PauseResume", kConfirm, WithSound(Call<&PausePanel::AgainPlay>(panel)));
  // Ties the back key to the resume button, so that leaving by either way goes through
  // `AgainPlay`.
  PressOnBack(resume.button);
  IconTextButton(dialog.body, Pin(anchor::kTop, {-195, 590}, {370, 150}), "home", "PauseHome", kRaised,
                 Call<&HomeButton::Home>(home));
  // The settings lie over the pause panel, and closing them leaves it as it was.
  IconTextButton(dialog.body, Pin(anchor::kTop, {195, 590}, {370, 150}), "gear", "SettingsTitle", kRaised,
                 Call<&OpenControlPanel::Open_ControlPanel>(AddSettings()));
  stage.manager.PausePanel = dialog.root;
}

// The run's take, as it stood when she fell: a reward that is granted later empties it.
void AddTotals(Object& window, int stage) {
  Object& card = Plate(window, Top(840, 260, 90), kPanel).object();
  card.Need<Image>().borderColor = kRaised;
  Object& first = Row(card, Top(30, 90), 24);
  Label& time = AddStat(first, "clock");
  Label& kills = AddStat(first, "skull");
  Object& second = Row(card, Top(140, 90), 20);
  Label& gold = AddStat(second, kCoins.icon);
  Label& gems = AddStat(second, GemsOfStage(stage)->icon);
  Label& souls = AddStat(second, kSouls.icon);
  // The figures are read once at each showing and not each frame, so they stand even if the take
  // is emptied while the panel is open. The controllers are looked up at that moment too, and need
  // not exist when the panel is built.
  card.Add<OnShow>([&time, &kills, &gold, &gems, &souls] {
    const GameManager& manager = TheController<GameManager>();
    const CTRL_Item& take = TheController<CTRL_Item>();
    time.SetText(CountdownText(manager.playtime));
    kills.SetText(N0(manager.kill));
    gold.SetText(N0(take.GetGold));
    gems.SetText(N0(take.GetGem));
    souls.SetText(N0(take.GetSoul));
  });
}

struct MoreOffer {
  Object& object;
  Label& count;
  Image& icon;
};

// An ad that pays the run's take of a currency once more.
MoreOffer AddMoreOffer(Object& parent, std::string icon, std::string term, Handler handler) {
  // The three offers all get this same place, so no more than one may be active at a time. Each
  // starts hidden.
  const Key key = AdButton(parent, Pin(anchor::kTop, {0, 1360}, {720, 136}), std::move(handler));
  // The icon now ends at 22 + 92 = 114, clear of the term, which starts at 130.
  key.icon->object().Need<Rect>().place = Pin(anchor::kLeft, {22, 0}, {92, 92});
  Term(key.face, Fill(130, 6, 260, 6), std::move(term), kOnField.Sized(38).Left());
  Object& amount =
      Panel(key.face, Pin(anchor::kRight, {-18, 0}, {240, 84}), kInk.WithAlpha(0.5f), kRound).object();
  Image& image = Icon(amount, Pin(anchor::kLeft, {8, 0}, {64, 64}), std::move(icon));
  Label& count = Words(amount, Fill(76, 2, 18, 2), "", kAmount.Sized(38).Right());
  key.object.SetActive(false);
  return {key.object, count, image};
}

// Puts the offer's component on its button and returns it, so the caller can set what only one
// type has, as `AddOffers` does with the gems' `Icon`.
template <class Offer>
Offer& Offering(const MoreOffer& offer) {
  Offer& button = offer.object.Add<Offer>();
  button.CountText = offer.count;
  return button;
}

void AddOffers(Object& buttons, AdmobAdManager& ads, RevivalButton& revival) {
  const MoreOffer souls = AddMoreOffer(buttons, kSouls.icon, "DieMoreSouls",
                                       Call<&AdmobAdManager::ShowRewardAd_GetMoreSoul>(ads));
  const MoreOffer gold =
      AddMoreOffer(buttons, kCoins.icon, "DieMoreGold", Call<&AdmobAdManager::ShowRewardAd_GetMoreGold>(ads));
  // Starts with the icon of gem 1. Unlike the other two, this offer passes its image on to its
  // component, which can then change it.
  const MoreOffer gems =
      AddMoreOffer(buttons, Gems(1).icon, "DieMoreGems", Call<&AdmobAdManager::ShowRewardAd_GetMoreGem>(ads));
  Offering<MoreSouldButton>(souls);
  Offering<MoreGoldButton>(gold);
  Offering<MoreGemButton>(gems).Icon = gems.icon;
  // The revival button gets each offer's object along with its count label, so it can show an
  // offer and fill in its amount without searching for either.
  revival.Button_GetMoreSoul = souls.object;
  revival.Button_GetMoreSoul_CountText = souls.count;
  revival.Button_GetMoreGold = gold.object;
  revival.Button_GetMoreGold_CountText = gold.count;
  revival.Button_GetMoreGem = gems.object;
  revival.Button_GetMoreGem_CountText = gems.count;
}

Object& AddRevival() {
  Object& object = Object::Create("Revival");
  // The circle meets only the enemy layer, so neither she nor a pickup can set it off.
  object.Add<Collider>(Collider::Circle(kRevivalReach), layer::kZone, layer::kEnemy);
  auto& revival = object.Add<RevivalCtrl>();
  revival.RevivalEffect_1 = RisingLight();
  revival.RevivalEffect_2 = StandingSparkle();
  // Stands on its own in the world rather than under the panel, and stays off until a revival
  // calls for it.
  object.SetActive(false);
  return object;
}

void AddDieButtons(Object& buttons, const Stage& stage, RevivalButton& revival, HomeButton& home) {
  const Key revive = AdButton(buttons, Pin(anchor::kTop, {0, 1130}, {720, 170}),
                              Call<&RevivalButton::RevivalSpendGold>(revival), "DieRevive");
  revive.object.Add<Pulse>(0.025f);
  Words(buttons, Top(1300, 50, 100), "", kNote).object().Add<RevivalCount_Text>();
  // The offers take up 1360 to 1496, between the revival count, which ends at 1350, and the row of
  // buttons at 1580.
  AddOffers(buttons, stage.controller.Need<AdmobAdManager>(), revival);
  Object& row = Row(buttons, Top(1580, 160), 40);
  IconTextButton(row, Centered({420, 160}), "retry", "DieRetry", kConfirm,
                 Call<&GameManager::DieButton>(stage.manager));
  IconTextButton(row, Centered({420, 160}), "home", "PauseHome", kRaised, Call<&HomeButton::Home>(home));
}

void AddDiePanel(const Stage& stage, HomeButton& home) {
  const Dialog dialog = Overlay("DiePanel", order::kPopup);
  auto& panel = dialog.root.Add<DiePanel>();
  Glow(dialog.window, Pin(anchor::kTop, {0, 60}, {620, 620}), kDanger.WithAlpha(0.45f));
  panel.titleBG = Icon(dialog.window, Pin(anchor::kTop, {0, 150}, {300, 300}), "skull");
  panel.titleText =
      Term(dialog.window, Top(470, 150, 60), "DieTitle", kBanner.In(kWhite).Sized(110).OneLine());

  Object& tip = Plate(dialog.window, Top(650, 160, 90), kRaised).object();
  Icon(tip, Pin(anchor::kLeft, {24, 0}, {96, 96}), "info");
  panel.TipText = Words(tip, Fill(140, 12, 30, 12), "", kBody.Sized(36).Left());
  // The endless stage keeps this one.
  panel.TipText->SetTerm(stage.number == kEndlessStage ? "DieTipEndless" : "DieTip01");
  AddTotals(dialog.window, stage.number);

  Object& buttons = Group(dialog.window, "Buttons");
  // The buttons do not come up together with the title: they start hidden and are handed to
  // `DiePanel` to be switched on.
  buttons.SetActive(false);
  panel.button = buttons;
  // Sits on the panel's root and not on `buttons`, which is inactive at first.
  auto& revival = dialog.root.Add<RevivalButton>();
  revival.ADM = stage.controller.Need<AdmobAdManager>();
  revival.DiePanel = dialog.root;
  revival.Revival = AddRevival();
  AddDieButtons(buttons, stage, revival, home);
  // The link goes both ways: the ad manager reaches the button through `RB`, and the button
  // reaches the ad manager through `ADM`. Replacing either one means setting both.
  stage.controller.Need<AdmobAdManager>().RB = revival;
  stage.manager.DiePanel = dialog.root;
  stage.controller.Need<PlayerDie>().DiePanel = dialog.root;
  // The run's own screen, with its timers and the kings' words, would show through the dimming and run into
  // the title; the panel tells what matters of the run.
  HideUnderFall(stage.hud, stage);
}

}  // namespace

void AddRunPanels(const Stage& stage) {
  // Added before the panels, since the buttons of both are bound to it.
  HomeButton& home = stage.controller.Add<HomeButton>();
  AddPausePanel(stage, home);
  AddDiePanel(stage, home);
}

}  // namespace sb
