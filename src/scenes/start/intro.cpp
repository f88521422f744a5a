/*
 * Builds the intro scene: a mage with creatures circling her in a meadow, the title, a card of
 * tips, and the loading bar. One object, the gate, carries the managers for login, update,
 * agreement and sign-in warning; each is handed the panel it governs, and the buttons of that
 * panel call back into it. The small components above the builders run by themselves and share
 * nothing with the gate. The tips must be added before the agreement, which is meant to cover
 * them.
 */
#include "game/core/database.h"
#include "game/core/intro_gate.h"
#include "platform/services/audio_source.h"
#include "platform/visual/model.h"
#include "scenes/home/meadow.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/start/start.h"

namespace sb {
namespace {

using namespace kit;

struct Tip {
  const char* icon;
  const char* term;
};

// The first rows are what a newcomer sees first, so the basics belong at the top. Rows can be
// added freely, since the card takes its index modulo the size of the table.
constexpr Tip kTips[] = {
    {"joystick", "IntroTipMove"}, {"spell_magic_ball", "IntroTipSpells"},
    {"warning", "IntroTipRed"},   {"coin", "IntroTipUpgrades"},
    {"curse", "IntroTipCurse"},   {"scroll", "IntroTipScrolls"},
    {"wheel", "IntroTipWheel"},
};

// Turns to the next tip every few seconds, or on a tap.
class TipCard final : public Component {
 public:
  // This and the label have to be set before OnStart, which already writes to both.
  Ref<Image> icon;
  Ref<Label> words;
  // Counts up without wrapping; only the lookup wraps. A returning player starts from the day of
  // the month, so on the 15th the card opens with row 15 % 7 = 1, the spells.
  size_t next = 0;

  // The start, the timer and a tap all come through here. Stopping the routines first drops the
  // timer that is still waiting, so a tap gives the new tip its full four seconds, and timers do
  // not pile up. The stop must stay above the two lines that start new routines, or it would
  // cancel them as well.
  void NextTip() {
    const Tip& tip = kTips[next++ % std::size(kTips)];
    icon->icon = tip.icon;
    words->SetTerm(tip.term);
    StopRoutines();
    // Icon and words fade in together, from alpha 0 to 1 in 0.3 s.
    Run(Tween({0.3f}, [this](float t) { icon->color.a = words->color.a = t; }));
    After(Seconds(4), [this] { NextTip(); });
  }

 private:
  void OnStart() override { NextTip(); }
};

// Walks round the mage for ever.
class Circling final : public Component {
 public:
  // The angle is in degrees and sets where on the circle the walk begins.
  explicit Circling(float angle) : angle_(angle) {}

 private:
  // At 28 degrees a second a round takes about 13 seconds. The position is a point 1.3 from the
  // parent's origin, and the extra 90 degrees turn the creature along the circle instead of away
  // from its centre.
  void OnLateUpdate() override {
    angle_ += 28 * Time::delta;
    object().localPosition = Yaw(angle_) * Vec3(0, 0, 1.3f);
    object().localRotation = Yaw(angle_ + 90);
  }

  float angle_;
};

// Rides on the tip of the bar that is its parent.
class AtTipOfBar final : public Component {
  // Both anchors get the same x, so the flower moves without being stretched. With a fill of 0.25
  // it sits a quarter of the way along. Running late in the frame lets it follow a fill that was
  // changed in the same frame. The parent must have an Image.
  void OnLateUpdate() override {
    Place& place = object().Need<Rect>().place;
    place.anchorMin.x = place.anchorMax.x = object().parent()->Need<Image>().fill;
  }
};

void AddParade() {
  AddFigure("Rero", Vec3(0), kFacingCamera, Motion::Idle);
  float angle = 0;
  // Five creatures at steps of 72 degrees close the circle evenly: 72, 144, 216, 288, 360. With
  // another number of creatures the step has to become 360 divided by it. Their starting position
  // does not matter, as Circling sets it.
  for (const char* model : {"Scorpling_Yellow", "Bee", "Fungi", "Chick", "Ghost"}) {
    Object& creature = AddFigure(model, Vec3(0), 0, Motion::Walk);
    creature.Need<Model>().size = 0.5f;
    creature.Add<Circling>(angle += 72);
  }
}

// Cards share their distance from the bottom and their side margins, so a taller one covers a
// lower one completely. The agreement, 310 tall, hides the tips, 230 tall, in this way.
Object& AddCard(Object& screen, std::string name, float height) {
  Image& card = Plate(screen, Bottom(270, height, 60), kPanel, 44);
  card.borderColor = kRaised;
  card.object().name = std::move(name);
  card.object().Add<PopIn>(0.4f);
  return card.object();
}

void AddTips(Object& screen) {
  Object& card = AddCard(screen, "Tips", 230);
  TipCard& tips = card.Add<TipCard>();
  tips.icon = IconWell(card, Pin(anchor::kLeft, {32, 0}, {166, 166}), kTips[0].icon);
  tips.words = Words(card, Fill(228, 20, 32, 20), "", kBody.Left());
  // A newcomer starts with the basics.
  if (!Database::data.FirstPlay) tips.next = DayOfMonth(Now());
  // The whole card is the button, so a tap anywhere on it turns the tip.
  card.Add<Button>().Bind(Call<&TipCard::NextTip>(tips));
}

// Returned inactive; the login manager receives it as its Loading and decides when it appears.
Object& AddLoadingBar(Object& screen) {
  Object& loading = Group(screen, "Loading", Bottom(110, 130, 100));
  loading.Add<PopIn>();
  Term(loading, Top(0, 60), "LOADING", kOnField.Sized(40));
  // The inner, golden panel is the bar, and the ink around it is only a frame of 7. The loader
  // sits on the inner one, and the flower must be its direct child, because it reads the fill of
  // its parent.
  Object& bar = Panel(Panel(loading, Bottom(0, 52), kInk, kRound).object(), Fill(7), kGold, kRound).object();
  bar.Add<LoadIntroScene>();
  Object& flower = Icon(bar, Centered({92, 92}), "flower").object();
  flower.Add<AtTipOfBar>();
  flower.Add<Spin>(140.f);
  loading.SetActive(false);
  return loading;
}

// Two keys of 400 side by side need a dialog body at least 800 wide.
Place LeftKey() { return Pin(anchor::kBottomLeft, {0, 0}, {400, 128}); }
Place RightKey() { return Pin(anchor::kBottomRight, {0, 0}, {400, 128}); }

void AddUpdateCheck(Object& gate) {
  UpdateManager& manager = gate.Add<UpdateManager>();
  const Dialog dialog = Popup("UpdatePanel", "UpdateTitle", {900, 600});
  manager.UpdatePanel = dialog.root;
  Term(dialog.body, Fill(20, 0, 20, 150), "UpdateAbout");
  // The back key counts as putting the update off, never as accepting it.
  PressOnBack(
      TextButton(dialog.body, LeftKey(), "UpdateLater", kRaised, Call<&UpdateManager::CancelUpdate>(manager))
          .button);
  TextButton(dialog.body, RightKey(), "UpdateNow", kConfirm, Call<&UpdateManager::ConfirmUpdate>(manager));
}

// It lies over the tips on the first play, and leaves the title and the bar in view.
void AddAgreement(Object& gate, Object& screen) {
  AgreeManager& manager = gate.Add<AgreeManager>();
  Object& card = AddCard(screen, "AgreePanel", 310);
  // Without this a tap on the agreement could reach the tip card beneath it, which is a button.
  card.Need<Image>().blocksTouch = true;
  // The first play is not the only case: a player who has played before but has not agreed sees it
  // again.
  card.SetActive(Database::data.FirstPlay || !Database::data.Agree);
  manager.AgreePanel = card;
  Term(card, Top(24, 136, 36), "AgreeAbout", kBody.Sized(38));
  // The three keys and their gaps take 240 + 384 + 240 + 2 × 18 = 900 across, so a wider key has
  // to take its room from another.
  Object& keys = Row(card, Bottom(28, 112, 28), 18);
  TextButton(keys, Centered({240, 112}), "AgreeQuit", kRaised, Call<&AgreeManager::CancleButton>(manager));
  IconTextButton(keys, Centered({384, 112}), "book", "AgreePolicy", kRaised,
                 Call<&AgreeManager::OpenAgreeSite>(manager));
  TextButton(keys, Centered({240, 112}), "OK", kConfirm, Call<&AgreeManager::OkButton>(manager));
}

void AddSignInWarning(Object& gate) {
  IntroWarning& warning = gate.Add<IntroWarning>();
  const Dialog dialog = Popup("NotLogged", "NotSignedInTitle", {900, 600});
  warning.Parent = dialog.root;
  // The flag is read once, while the scene is being built. After that the popup goes through its
  // button.
  dialog.root.SetActive(!Database::GPGS_Login);
  Term(dialog.body, Fill(20, 0, 20, 150), "NotSignedInAbout");
  TextButton(dialog.body, Pin(anchor::kBottom, {0, 0}, {480, 128}), "Continue", kConfirm,
             Call<&IntroWarning::Warning_NotLogged>(warning));
}

}  // namespace

void BuildIntroScene() {
  AddMeadow();
  AddParade();
  Object& screen = Screen("Intro", order::kHud);
  // Added before the words, so that it darkens the ground behind them and not the words
  // themselves.
  Gradient(screen, Bottom(0, 620), kInk.WithAlpha(0), kInk);
  Term(screen, Top(170, 200, 40), "GameTitle", kBanner.Sized(156).In(kCream).OneLine())
      .object()
      .Add<Bob>(Vec2(0, 8), 4.f);
  Term(screen, Top(370, 80, 80), "GameMotto", kHeading.In(kGold).Outlined());
  Words(screen, Bottom(28, 50, 36), "", kOnField.Sized(30).Right()).object().Add<Version>();
  AddTips(screen);

  // All the managers live on this one object, so they share its lifetime, and the music does too.
  Object& gate = Object::Create("LoginManager");
  gate.Add<LoginManager>().Loading = AddLoadingBar(screen);
  AddUpdateCheck(gate);
  AddAgreement(gate, screen);
  AddSignInWarning(gate);

  AudioSource& music = gate.Add<AudioSource>("music_story", Audio::Group::BGM);
  music.loop = music.playOnEnable = true;
  AddFadeIn();
}

}  // namespace sb
