/*
 * Sets up what a run opens with: the start panel, the magnet offer and an arrival object that
 * waits inactive. AddRunStart hides the mage's model, then builds the arrival, the offer and the
 * start panel in that order, because each later piece is given a reference to the earlier ones.
 * The start panel and the offer's controller both hold the arrival, so either can lead on to it.
 * The two effect templates at the end share one builder, and only the rising light also gets a
 * pillar that fades by itself.
 */
#include "scenes/stage/run_start.h"

#include "game/ads/run_ad_manager.h"
#include "game/progression/run_start.h"
#include "game/run/teleport.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/home/features.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/card_widgets.h"

namespace sb {
namespace {

using namespace kit;

// Swells in and fades out over the three seconds that its effect lasts.
class FadingAuras final : public Component {
  // The fade takes the last kFade seconds of kSeconds, so it starts at 3 - 1.5 = 1.5 s, long after
  // the swell has ended at 0.25 s.
  static constexpr float kSeconds = 3, kSwell = 0.25f, kFade = 1.5f, kAlpha = 0.95f;

  // Strength is the swell times what is left of the fade. At 0.125 s the swell is 0.5, so alpha is
  // 0.475; from 0.25 s to 1.5 s it holds at 0.95; at 2.25 s the fade is 0.5 and alpha is 0.475
  // again. Past 3 s the clamp keeps it at zero instead of going negative.
  void OnUpdate() override {
    seconds_ += Time::delta;
    const float swell = std::min(seconds_ / kSwell, 1.f);
    const float strength = swell * std::clamp((kSeconds - seconds_) / kFade, 0.f, 1.f);
    // Alpha is overwritten each frame, so the alpha of the colour that an aura was created with
    // has no effect.
    object().ForEach<Aura>([&](Aura& aura) { aura.color.a = kAlpha * strength; });
    // Only the width grows, from 0.6 to 1; the height stays at full size throughout.
    object().localScale = {0.6f + 0.4f * swell, 1, 0.6f + 0.4f * swell};
  }

  float seconds_ = 0;
};

// The emitters are moved into the closure and stay there, so one template can build many objects
// from the same list. FadingAuras is added only with the pillar, as it has nothing but auras to
// work on.
Template Effect(std::string name, std::vector<Emitter> emitters, bool pillar = false) {
  return {std::move(name), [emitters = std::move(emitters), pillar](Object& object) {
            object.Add<Particles>(emitters);
            object.Add<RevivalEffect>();
            if (!pillar) return;
            // The offset of 2.5 is half the pillar's height of 5; change the two together.
            object.Add<Aura>(Aura::Form::Pillar, Hex(0xFFF0A8), Vec3(1.8f, 5, 1.8f), kUp * 2.5f);
            object.Add<FadingAuras>();
          }};
}

// Created inactive, so that the arrival does not begin while the panels before it are still open.
// Whoever holds the reference has to switch it on.
Object& AddArrival() {
  Object& object = Object::Create("ArriveTeleport");
  object.Add<ArriveTeleportCtrl>();
  object.SetActive(false);
  return object;
}

void AddHowToPlay(Object& window) {
  Object& list = Column(window, Top(960, 420, 70), 28);
  // The same two terms open the tips of the intro scene, so a change of their wording shows in
  // both places.
  for (const auto& [icon, term] :
       {std::pair{"joystick", "IntroTipMove"}, {"spell_magic_ball", "IntroTipSpells"}}) {
    Object& row = Plate(list, Top(0, 180), kPanel).object();
    // The well ends at 24 + 132 = 156 and the words begin at 180, which leaves a gap of 24 between
    // them.
    IconWell(row, Pin(anchor::kLeft, {24, 0}, {132, 132}), icon);
    Term(row, Fill(180, 16, 30, 16), term, kBody.Left());
  }
}

Object& AddStartPanel(const Stage& stage) {
  const std::string number = std::to_string(stage.number);
  const Dialog dialog = Overlay("StartPanel");
  SoundOnEnable(dialog.root, "ready");
  Label& hint = AddBanner(dialog.window, "StageName" + number, "StartStage", kGold);
  // The text joins a translated word with a number, which no single term can give, so it comes
  // from a function. The number is captured by value because the function outlives this call.
  hint.SetSource([number] { return Translate("StartStage") + " " + number; });

  Object& boss = Group(dialog.window, "Boss", Pin(anchor::kTop, {0, 500}, {320, 320}));
  Glow(boss, Fill(-70), kDanger.WithAlpha(0.5f));
  // BossIcon is asked only for story stages; a stage with a number above kStoryStages shows the
  // infinity sign.
  Icon(boss, Fill(), stage.number <= kStoryStages ? BossIcon(stage.number) : "infinity")
      .object()
      .Add<Bob>(Vec2(0, 8), 2.4f);
  Term(dialog.window, Top(820, 110, 90), "StageGoal" + number, kOnField.Sized(40));
  AddHowToPlay(dialog.window);

  // The component has to exist before the button, whose handler is bound to it.
  auto& panel = dialog.root.Add<StartPanel>();
  const Key start = TextButton(dialog.window, Pin(anchor::kTop, {0, 1430}, {600, 180}), "START", kGold,
                               WithSound(Call<&StartPanel::CloseStartPanel>(panel)));
  start.object.Add<Pulse>(0.03f);
  stage.manager.StartPanel = dialog.root;
  // It holds the run from the very first frame.
  dialog.root.SetActive(true);
  return dialog.root;
}

// Builds the popup with two states in one place: the ad button while she has no magnet, and a
// confirmation once she has. The corner button and the lower button share one handler, so both
// ways out run ClosePanel_Mag.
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
  // Gives the ad manager a hold on this button's label.
  ads.AD_text2 = ad.label;
  // Lies at the same height as the ad button, 600 down and 150 tall, so the two must not be active
  // together.
  Label& taken =
      Term(dialog.body, Pin(anchor::kTop, {0, 600}, {760, 150}), "MagnetOfferTaken", kHeading.In(kConfirm));
  taken.object().SetActive(false);
  Label& onward =
      *TextButton(dialog.body, Pin(anchor::kBottom, {0, -4}, {480, 136}), "MagnetOfferLater", kRaised, close)
           .label;
  // Once she has one, the offer is spent.
  dialog.root.Add<EachFrame>(
      [&onward, offer = Ref(ad.object), done = Ref(taken.object()), held = false]() mutable {
        // Acts only when the answer changes. The starting value of false matches the panel as
        // built: button shown, confirmation hidden, "MagnetOfferLater" below. The closure is
        // mutable so that this value lasts from frame to frame, and a magnet that is lost again
        // brings the offer back.
        if (held == HoldsMagnet()) return;
        held = HoldsMagnet();
        offer->SetActive(!held);
        done->SetActive(held);
        onward.SetTerm(held ? "Continue" : "MagnetOfferLater");
      });
  return dialog.root;
}

// She is not on the field until she arrives.
void HideUntilArrival(const Stage& stage) {
  // Only the model is switched off, not its object. GoesWithHer reads this same flag to hide what
  // floats over her. Each entry of Character needs a Model among its children.
  for (const Object* mage : stage.manager.Character) mage->GetInChildren<Model>()->SetEnabled(false);
}

}  // namespace

// The light she rises in, and the sparkle as she stands.
Template RisingLight() {
  // The emitter is a local copy, so doubling its count leaves other uses of the motes as they are.
  Emitter motes = fx::Lasting(fx::Motes(kGold, 0.9f), 1.6f);
  motes.count *= 2;
  return Effect("RevivalEffect_1", {fx::Shockwave(kGold, 1.8f), motes, fx::Flash(kCream, 1.4f)}, true);
}

Template StandingSparkle() {
  return Effect("RevivalEffect_2", {fx::Sparks(kCream, 1.1f), fx::Burst(kGold, 0.9f)});
}

// The controller must already carry its AdmobAdManager when this is called. The offer also has to
// be stored in the StartPanel here, because ListPanels later reads it from there.
Object& AddRunStart(const Stage& stage) {
  HideUntilArrival(stage);
  Object& arrival = AddArrival();
  auto& package = stage.controller.Add<SuggestionPackage>();
  Object& offer = AddMagnetOffer(stage.controller.Need<AdmobAdManager>(), package);
  package.SuggenstionPanel_Mag = offer;
  package.Arrive = arrival;
  auto& start = AddStartPanel(stage).Need<StartPanel>();
  start.Arrive = arrival;
  start.SuggestionPanel_Mag = offer;
  return arrival;
}

}  // namespace sb
