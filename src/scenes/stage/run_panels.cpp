#include "scenes/stage/run_panels.h"

#include "game/ads/run_ad_manager.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/layers.h"
#include "game/progression/field_drops.h"
#include "game/progression/run_end.h"
#include "game/progression/run_hud.h"
#include "game/progression/run_start.h"
#include "game/run/player_die.h"
#include "game/run/player_displays.h"
#include "game/run/revival.h"
#include "game/run/teleport.h"
#include "platform/visual/model.h"
#include "scenes/balances.h"
#include "scenes/effects.h"
#include "scenes/home/features.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/card_widgets.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kRevivalReach = 4.5f;

// Runs whenever its object is shown.
class OnShow final : public Component {
 public:
  explicit OnShow(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  void OnEnable() override { refresh_(); }

  std::function<void()> refresh_;
};

Handler WithSound(Handler handler) {
  return {handler.name, [call = std::move(handler.call)] {
            Sounds().PlayButtonSound();
            call();
          }};
}

// Swells in and fades out over the three seconds that its effect lasts.
class FadingAuras final : public Component {
  static constexpr float kSeconds = 3, kSwell = 0.25f, kFade = 1.5f, kAlpha = 0.95f;

  void OnUpdate() override {
    seconds_ += Time::delta;
    const float swell = std::min(seconds_ / kSwell, 1.f);
    const float strength = swell * std::clamp((kSeconds - seconds_) / kFade, 0.f, 1.f);
    object().ForEach<Aura>([&](Aura& aura) { aura.color.a = kAlpha * strength; });
    object().localScale = {0.6f + 0.4f * swell, 1, 0.6f + 0.4f * swell};
  }

  float seconds_ = 0;
};

Template Effect(std::string name, std::vector<Emitter> emitters, bool pillar = false) {
  return {std::move(name), [emitters = std::move(emitters), pillar](Object& object) {
            object.Add<Particles>(emitters);
            object.Add<RevivalEffect>();
            if (!pillar) return;
            object.Add<Aura>(Aura::Form::Pillar, Hex(0xFFF0A8), Vec3(1.8f, 5, 1.8f), kUp * 2.5f);
            object.Add<FadingAuras>();
          }};
}

// The light she rises in, and the sparkle as she stands.
Template RisingLight() {
  Emitter motes = fx::Lasting(fx::Motes(kGold, 0.9f), 1.6f);
  motes.count *= 2;
  return Effect("RevivalEffect_1", {fx::Shockwave(kGold, 1.8f), motes, fx::Flash(kCream, 1.4f)}, true);
}
Template StandingSparkle() {
  return Effect("RevivalEffect_2", {fx::Sparks(kCream, 1.1f), fx::Burst(kGold, 0.9f)});
}

Object& AddArrival(Object& badge) {
  Object& object = Object::Create("ArriveTeleport");
  auto& arrival = object.Add<ArriveTeleportCtrl>();
  arrival.Badge = badge;
  arrival.RevivalEffect_1 = RisingLight();
  arrival.RevivalEffect_2 = StandingSparkle();
  object.SetActive(false);
  return object;
}

void AddHowToPlay(Object& window) {
  Object& list = Column(window, Top(960, 420, 70), 28);
  for (const auto& [icon, term] :
       {std::pair{"joystick", "IntroTipMove"}, {"spell_magic_ball", "IntroTipSpells"}}) {
    Object& row = Plate(list, Top(0, 180), kPanel).object();
    IconWell(row, Pin(anchor::kLeft, {24, 0}, {132, 132}), icon);
    Term(row, Fill(180, 16, 30, 16), term, kBody.Left());
  }
}

Object& AddStartPanel(const Stage& stage) {
  const std::string number = std::to_string(stage.number);
  const Dialog dialog = Overlay("StartPanel");
  SoundOnEnable(dialog.root, "ready");
  Label& hint = AddBanner(dialog.window, "StageName" + number, "StartStage", kGold);
  hint.SetSource([number] { return Translate("StartStage") + " " + number; });

  Object& boss = Group(dialog.window, "Boss", Pin(anchor::kTop, {0, 500}, {320, 320}));
  Glow(boss, Fill(-70), kDanger.WithAlpha(0.5f));
  Icon(boss, Fill(), stage.number <= kStoryStages ? BossIcon(stage.number) : "infinity")
      .object()
      .Add<Bob>(Vec2(0, 8), 2.4f);
  Term(dialog.window, Top(820, 110, 90), "StageGoal" + number, kOnField.Sized(40));
  AddHowToPlay(dialog.window);

  auto& panel = dialog.root.Add<StartPanel>();
  const Key start = TextButton(dialog.window, Pin(anchor::kTop, {0, 1430}, {600, 180}), "START", kGold,
                               WithSound(Call<&StartPanel::CloseStartPanel>(panel)));
  start.object.Add<Pulse>(0.03f);
  stage.manager.StartPanel = dialog.root;
  // It holds the run from the very first frame.
  dialog.root.SetActive(true);
  return dialog.root;
}

Object& AddMagnetOffer(AdmobAdManager& ads, SuggestionPackage& package) {
  const Dialog dialog = Popup("SuggestionPanel_Mag", "MagnetOfferTitle", {900, 1180});
  const Handler close = Call<&SuggestionPackage::ClosePanel_Mag>(package);
  CloseButton(dialog.window, close);
  Object& picture = Group(dialog.body, "Magnet", Pin(anchor::kTop, {0, 10}, {330, 330}));
  Glow(picture, Fill(-50), kAd.WithAlpha(0.6f));
  Icon(picture, Fill(), "magnet").object().Add<Bob>(Vec2(0, 10), 2);
  Term(dialog.body, Top(370, 190, 20), "MagnetOfferInfo");

  const Key ad = AdButton(dialog.body, Pin(anchor::kTop, {0, 600}, {560, 150}),
                          Call<&AdmobAdManager::ShowRewardAd_Magnet>(ads), NextAdMagnetTerm());
  ads.AD_text2 = ad.label;
  Label& onward =
      *TextButton(dialog.body, Pin(anchor::kBottom, {0, -4}, {480, 136}), "MagnetOfferLater", kRaised, close)
           .label;
  // Once she has one, the offer is spent.
  dialog.root.Add<EachFrame>([&onward, offer = Ref(ad.object), held = false]() mutable {
    if (held == HoldsMagnet()) return;
    held = HoldsMagnet();
    offer->SetActive(!held);
    onward.SetTerm(held ? "Continue" : "MagnetOfferLater");
  });
  return dialog.root;
}

// She is not on the field until she arrives.
void HideUntilArrival(const Stage& stage, Object& badge) {
  for (const Object* mage : stage.manager.Character) mage->GetInChildren<Model>()->SetEnabled(false);
  badge.SetActive(false);
}

void AddRunStart(const Stage& stage, Object& badge) {
  HideUntilArrival(stage, badge);
  Object& arrival = AddArrival(badge);
  auto& package = stage.controller.Add<SuggestionPackage>();
  Object& offer = AddMagnetOffer(stage.controller.Need<AdmobAdManager>(), package);
  package.SuggenstionPanel_Mag = offer;
  package.Arrive = arrival;
  auto& start = AddStartPanel(stage).Need<StartPanel>();
  start.Arrive = arrival;
  start.SuggestionPanel_Mag = offer;
}

Label& AddStat(Object& row, std::string icon) {
  const IconAndLabel counter = Counter(row, Centered({270, 80}), std::move(icon));
  return counter.label;
}

void AddPausePanel(const Stage& stage, HomeButton& home) {
  const Dialog dialog = Popup("PausePanel", "PauseTitle", {900, 1060});
  auto& panel = dialog.root.Add<PausePanel>();
  Term(dialog.body, Top(0, 70), "StageName" + std::to_string(stage.number), kHeading.In(kMuted));
  Object& row = Row(dialog.body, Top(90, 90), 24);
  Label& time = AddStat(row, "clock");
  Label& kills = AddStat(row, "skull");
  dialog.root.Add<EachFrame>([&time, &kills, manager = Ref(stage.manager)] {
    time.SetText(CountdownText(manager->playtime));
    kills.SetText(N0(manager->kill));
  });
  Term(dialog.body, Top(210, 130, 30), "IntroTipUpgrades", kNote);
  const Key resume = IconTextButton(dialog.body, Pin(anchor::kTop, {0, 380}, {560, 170}), "play",
                                    "PauseResume", kConfirm, WithSound(Call<&PausePanel::AgainPlay>(panel)));
  PressOnBack(resume.button);
  IconTextButton(dialog.body, Pin(anchor::kTop, {0, 590}, {560, 150}), "home", "PauseHome", kRaised,
                 Call<&HomeButton::Home>(home));
  stage.manager.PausePanel = dialog.root;
}

// The run's take, as it stood when she fell: a reward that is granted later empties it.
void AddTotals(Object& window) {
  Object& card = Plate(window, Top(840, 260, 90), kPanel).object();
  card.Need<Image>().borderColor = kRaised;
  Object& first = Row(card, Top(30, 90), 24);
  Label& time = AddStat(first, "clock");
  Label& kills = AddStat(first, "skull");
  Object& second = Row(card, Top(140, 90), 20);
  Label& gold = AddStat(second, kCoins.icon);
  Label& gems = AddStat(second, GemsOfStage(SceneStage() ? SceneStage() : 1)->icon);
  Label& souls = AddStat(second, kSouls.icon);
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
  const Key key = AdButton(parent, Pin(anchor::kTop, {0, 1360}, {720, 136}), std::move(handler));
  key.icon->object().Need<Rect>().place = Pin(anchor::kLeft, {22, 0}, {92, 92});
  Term(key.face, Fill(130, 6, 260, 6), std::move(term), kOnField.Sized(38).Left());
  Object& amount =
      Panel(key.face, Pin(anchor::kRight, {-18, 0}, {240, 84}), kInk.WithAlpha(0.5f), kRound).object();
  Image& image = Icon(amount, Pin(anchor::kLeft, {8, 0}, {64, 64}), std::move(icon));
  Label& count = Words(amount, Fill(76, 2, 18, 2), "", kAmount.Sized(38).Right());
  key.object.SetActive(false);
  return {key.object, count, image};
}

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
  const MoreOffer gems =
      AddMoreOffer(buttons, Gems(1).icon, "DieMoreGems", Call<&AdmobAdManager::ShowRewardAd_GetMoreGem>(ads));
  Offering<MoreSouldButton>(souls);
  Offering<MoreGoldButton>(gold);
  Offering<MoreGemButton>(gems).Icon = gems.icon;
  revival.Button_GetMoreSoul = souls.object;
  revival.Button_GetMoreSoul_CountText = souls.count;
  revival.Button_GetMoreGold = gold.object;
  revival.Button_GetMoreGold_CountText = gold.count;
  revival.Button_GetMoreGem = gems.object;
  revival.Button_GetMoreGem_CountText = gems.count;
}

Object& AddRevival() {
  Object& object = Object::Create("Revival");
  object.Add<Collider>(Collider::Circle(kRevivalReach), layer::kZone, layer::kEnemy);
  auto& revival = object.Add<RevivalCtrl>();
  revival.RevivalEffect_1 = RisingLight();
  revival.RevivalEffect_2 = StandingSparkle();
  object.SetActive(false);
  return object;
}

void AddDieButtons(Object& buttons, const Stage& stage, RevivalButton& revival, HomeButton& home) {
  const Key revive = AdButton(buttons, Pin(anchor::kTop, {0, 1130}, {720, 170}),
                              Call<&RevivalButton::RevivalSpendGold>(revival), "DieRevive");
  revive.object.Add<Pulse>(0.025f);
  Words(buttons, Top(1300, 50, 100), "", kNote).object().Add<RevivalCount_Text>();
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
  panel.TipText->SetTerm("DieTip01");
  AddTotals(dialog.window);

  Object& buttons = Group(dialog.window, "Buttons");
  buttons.SetActive(false);
  panel.button = buttons;
  auto& revival = dialog.root.Add<RevivalButton>();
  revival.ADM = stage.controller.Need<AdmobAdManager>();
  revival.DiePanel = dialog.root;
  revival.Revival = AddRevival();
  AddDieButtons(buttons, stage, revival, home);
  stage.controller.Need<AdmobAdManager>().RB = revival;
  stage.manager.DiePanel = dialog.root;
  stage.controller.Need<PlayerDie>().DiePanel = dialog.root;
}

}  // namespace

void AddRunPanels(const Stage& stage, Object& badge) {
  AddRunStart(stage, badge);
  HomeButton& home = stage.controller.Add<HomeButton>();
  AddPausePanel(stage, home);
  AddDiePanel(stage, home);
}

}  // namespace sb
