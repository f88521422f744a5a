/*
 * Builds the change from one area to the next: the panel of choice cards, the departure effect on
 * the player and the two effects of the arrival. `AddAreaChange` links them by reference: the
 * choice panel and the scroll panel both get the teleport, the teleport gets the arrival, and the
 * director gets the choice panel. The teleport starts inactive, and switching it on begins its
 * sound and the count for its beam. The arrival's `ArriveTeleportCtrl` and the controller's
 * `CTRL_ChoiceMagicPanel` are looked up here, so whatever adds them has to run first.
 */
#include "scenes/stage/next_stage.h"

#include "game/progression/next_stage.h"
#include "game/progression/scroll.h"
#include "game/run/teleport.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/card_widgets.h"
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

using namespace kit;
using Choice = ResetNextStageChoice;

constexpr float kFirstCardTop = 522, kCardHeight = 318, kCardGap = 28, kCardSide = 56;
// An icon begins at 40 and is 96 wide, so it ends at 136 and leaves 20 before the text.
constexpr float kLineLeft = 156, kIconSide = 96;
constexpr Color kEnemyInk = Hex(0xFFA3AF), kPlayerInk = Hex(0x94F2C8);
constexpr Color kPortal = Hex(0x6FC8FF);

// Shows a part of an effect for a while after each appearance, in game time.
class Moment final : public Component {
 public:
  Moment(Object& part, float from, float to) : part_(part), from_(from), to_(to) {}

 private:
  // Starts the count afresh, so an effect that is shown again plays from its beginning. The part
  // is hidden at once because the last showing may have been cut off while it was still on.
  void OnEnable() override {
    since_ = 0;
    part_->SetActive(false);
  }
  void OnUpdate() override {
    since_ += Time::delta;
    // The part is on from `from_` up to, but not including, `to_`; with 1.1 and 2.1 it stands for
    // one second.
    part_->SetActive(since_ >= from_ && since_ < to_);
  }

  Ref<Object> part_;
  float from_, to_;
  float since_ = 0;
};

void AddBeam(Object& effect, float from, float to) {
  Object& beam = effect.AddChild("Beam");
  beam.Add<Aura>(Aura::Form::Pillar, kPortal, Vec3(1.5f, 9, 1.5f), Vec3(0, 4.5f, 0));
  // The timer goes on the effect and not on the beam, because it must keep counting while the beam
  // is switched off.
  effect.Add<Moment>(beam, from, to);
}

// Anchored to both sides of the parent, so the width follows the card and only the top and height
// are fixed.
Place TextBand(float top, float height) { return {{0, 0}, {1, 0}, {kLineLeft, top}, {-40, top + height}}; }

struct Line {
  Image& icon;
  Label& text;
};

// An icon, what the card changes and, under it, what that stands at now.
Line AddLine(Object& face, float top, Color ink, std::function<std::string()> now) {
  Image& icon = IconWell(face, Pin(anchor::kTopLeft, {40, top}, Vec2(kIconSide)), "blank");
  // For the line at 104 this text spans 106 to 160 and the current value 162 to 202, which just
  // clears the next line at 206.
  Label& text = Words(face, TextBand(top + 2, 54), "", kBody.Sized(44).In(ink).Left().OneLine());
  Live(face, TextBand(top + 58, 40), std::move(now), kNote.Sized(32).Left().OneLine());
  return {icon, text};
}

// Returns a function that asks the panel anew at each call, so the text can follow the levels. The
// member pointer lets the enemy line and the player line share it. An empty term gives an empty
// text and is not looked up for translation.
std::function<std::string()> NowOf(Choice& panel, int card, std::string (Choice::*term)(int) const) {
  return [panel = Ref(panel), card, term] {
    const std::string shown = ((*panel).*term)(card);
    return shown.empty() ? std::string() : Translate(shown);
  };
}

void AddCard(Object& window, Choice& panel, int card) {
  const auto row = static_cast<float>(card);
  // Cards are 318 + 28 = 346 apart, so the tops run 522, 868, 1214. A third card ends at 1532,
  // above the levels at 1566.
  Object& face =
      Group(window, "Card", Top(kFirstCardTop + row * (kCardHeight + kCardGap), kCardHeight, kCardSide));
  face.Add<PopIn>(0.08f * row);
  // Added before the plate so that it lies beneath it. It reaches 8 beyond the card while the
  // plate is drawn in by 4, which leaves a gold rim 12 wide.
  panel.Highlight[card] = Panel(face, Fill(-8), kGold, 52).object();
  Plate(face, Fill(4), kPanel, 44).borderColor = kRaised;
  panel.Choice_Title[card] =
      Words(face, {{0, 0}, {1, 0}, {44, 20}, {-44, 90}}, "", kHeading.Sized(58).Outlined().Left().OneLine());
  const Line enemies = AddLine(face, 104, kEnemyInk, NowOf(panel, card, &Choice::DebuffNowTerm));
  const Line player = AddLine(face, 206, kPlayerInk, NowOf(panel, card, &Choice::BuffNowTerm));
  panel.Choice_Debuff_Icon[card] = enemies.icon;
  panel.Choice_Debuff[card] = enemies.text;
  panel.Choice_buff_Icon[card] = player.icon;
  panel.Choice_Buff[card] = player.text;
  Tappable(Group(face, "TapArea"), Numbered<&Choice::ChooseReward>(panel, card)).face = face;
  // The shop's card is an errand, not a trade.
  face.Add<EachFrame>([panel = Ref(panel), card, enemies = Ref(enemies.text), player = Ref(player.text)] {
    // Only the last card can be the shop's. This is checked each frame because `ShopReward` can
    // change after the cards are built.
    const bool errand = card == Choice::kCards - 1 && panel->ShopReward;
    enemies->color = errand ? kCream : kEnemyInk;
    player->color = errand ? kCream : kPlayerInk;
  });
}

// Three to a row, so that even the longer words keep the size that a text needs to be read.
Object& AddLevel(Object& grid, const char* icon, Color tint) {
  Object& chip = Panel(grid, Centered({300, 60}), tint, kRound).object();
  Icon(chip, Pin(anchor::kLeft, {8, 0}, {50, 50}), icon);
  Words(chip, Fill(66, 2, 12, 2), "", kNote.Sized(32).In(kCream).Left().OneLine());
  // A chip stays hidden until its level is to be shown; the heading in `AddLevels` goes by this
  // same flag.
  chip.SetActive(false);
  return chip;
}

void AddLevels(Object& window, Choice& panel) {
  Object& box = Group(window, "Levels", Top(1566, 330, 70));
  Object& heading = Term(box, Top(0, 44, 6), "NextStageTaken", kNote.Sized(34).Left()).object();
  Object& grid = Column(box, Fill(0, 52, 0, 0), 8);
  heading.Add<EachFrame>([&heading, chips = Ref(grid)] {
    // The heading is made transparent rather than inactive, because the check runs on the heading
    // itself and must go on to bring it back.
    heading.Need<Label>().color.a =
        std::ranges::any_of(chips->children(), [](const Object* chip) { return chip->activeSelf(); }) ? 1 : 0;
  });
  grid.Need<Stack>().lanes = 3;
  // The row number picks both the icon and the panel's slot, so the two must keep the same
  // numbering. Debuffs are added first and so come before the buffs in the grid.
  for (int row = 0; row < Choice::kDebuffs; ++row)
    panel.DeBuff[row] = AddLevel(grid, DebuffRowIcon(row), Hex(0x5A2740).WithAlpha(0.92f));
  for (int row = 0; row < Choice::kBuffs; ++row)
    panel.Buff[row] = AddLevel(grid, BuffRowIcon(row), Hex(0x1F4A48).WithAlpha(0.92f));
}

Object& AddChoicePanel(Object& teleport) {
  const Dialog dialog = Overlay("NextStagePanel");
  SoundOnEnable(dialog.root, "protect");
  Choice& panel = dialog.root.Add<Choice>();
  panel.Teleport = teleport;
  AddBanner(dialog.window, "NextStageTitle", "NextStageHint", kPortal);
  for (int card = 0; card < Choice::kCards; ++card) AddCard(dialog.window, panel, card);
  AddLevels(dialog.window, panel);
  // Added last so that it lies over the cards and takes their touches while it is active. It is
  // fully transparent, so it dims nothing.
  Image& cover = Panel(dialog.window, Fill(), kInk.WithAlpha(0));
  cover.blocksTouch = true;
  panel.Protect = cover.object();
  return dialog.root;
}

// A rune under her that gathers light, until she is gone in a flash.
void AddDepartureLook(Object& teleport) {
  SoundOnEnable(teleport, "teleport");
  teleport.Add<Decal>(Decal::Form::Rune, kPortal.WithAlpha(0.85f), Vec2(3));
  Emitter rising = fx::Motes(kPortal, 1.1f);
  rising.until = 1.7f;
  Emitter gathering = fx::Moved(fx::Charge(kCream, 1.4f), {0, 0.9f, 0});
  gathering.until = 1.6f;
  // The gathering light ends at 1.6, the flash and sparks come at 1.65 and the shockwave at 1.7,
  // while the beam stands from 1.1 to 2.1 across them all. Shift one of these times and the others
  // have to follow.
  teleport.Add<Particles>(std::vector{rising, gathering, fx::Delayed(fx::Flash(kCream, 1.3f), 1.65f),
                                      fx::Delayed(fx::Moved(fx::Sparks(kPortal, 1.5f), {0, 0.8f, 0}), 1.65f),
                                      fx::Delayed(fx::Shockwave(kPortal, 1.6f), 1.7f)});
  AddBeam(teleport, 1.1f, 2.1f);
}

Template ArrivalRune() {
  // Only a name and a building function are returned; the rune itself is made when the template is
  // used.
  return {
      "ArriveRune", [](Object& rune) {
        rune.Add<RevivalEffect>();
        rune.Add<Decal>(Decal::Form::Rune, kPortal.WithAlpha(0.85f), Vec2(3));
        Emitter column = fx::Motes(kCream, 0.8f);
        column.drift.y = 4;
        column.until = 1.2f;
        rune.Add<Particles>(std::vector{fx::Shockwave(kPortal, 1.8f), fx::Moved(fx::Flash(kPortal, 1), kUp),
                                        column, fx::Lasting(fx::Motes(kPortal, 1.2f), 2)});
      }};
}

Template ArrivalBurst() {
  return {"ArriveBurst", [](Object& burst) {
            burst.Add<RevivalEffect>();
            SoundOnEnable(burst, "arrive");
            burst.Add<Particles>(std::vector{fx::Flash(kCream, 1.2f), fx::Burst(kPortal, 1.2f),
                                             fx::Sparks(kGold, 1.3f), fx::Shockwave(kCream, 2)});
          }};
}

}  // namespace

void AddAreaChange(const Stage& stage, Object& arrival) {
  ArriveTeleportCtrl& arrive = arrival.Need<ArriveTeleportCtrl>();
  arrive.RevivalEffect_1 = ArrivalRune();
  arrive.RevivalEffect_2 = ArrivalBurst();

  Object& teleport = stage.player.AddChild("Teleport");
  TeleportCtrl& depart = teleport.Add<TeleportCtrl>();
  depart.ArriveTeleport = arrive;
  // Wired here rather than looked up by tag, since either may first wake while the other hides the joystick.
  depart.Joystick = arrive.Joystick = stage.joystick.object();
  depart.Groundmat = stage.manager.Groundmat;
  depart.GroundTex = GroundsOf(stage.number).GroundTex;
  AddDepartureLook(teleport);
  teleport.SetActive(false);

  stage.director.NextStagePanel = AddChoicePanel(teleport);
  CTRL_ChoiceMagicPanel& scrolls = stage.controller.Need<CTRL_ChoiceMagicPanel>();
  scrolls.Teleport = teleport;
  scrolls.ArriveTeleport = arrival;
}

}  // namespace sb
