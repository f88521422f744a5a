/*
 * Puts the player's figure on a pedestal, her portrait and hit points in the top left corner, and
 * a popup with one card per mage. The portrait and a tile in the right menu open the popup through
 * one MenuButton, which closes it too. The cards share one notice and the one portrait, and each
 * recolours itself every frame from the saved data, so no card has to tell the others when the
 * choice changes.
 */
#include "game/core/control_panel.h"
#include "game/core/database.h"
#include "game/core/menu_button.h"
#include "game/run/player_displays.h"
#include "platform/services/services.h"
#include "platform/visual/model.h"
#include "scenes/home/features.h"
#include "scenes/home/meadow.h"
#include "scenes/kit/motion.h"
#include "scenes/stage/player.h"

namespace sb {
namespace {

using namespace kit;

constexpr Color kMageGlows[] = {kBloom, kGold, kAd};
// Glows are matched to mages by position, so a mage added without a glow stops the build here.
static_assert(std::size(kMageGlows) == kMages.size());

std::string PortraitOf(const Mage& mage) { return std::string("model:") + mage.name; }

// She looks about her, and cheers when tapped.
class Waiting final : public Component {
 public:
  void Greet() { object().Need<Animator>().SetTrigger("Cheer"); }

 private:
  void OnUpdate() override {
    seconds_ += Time::delta;
    // Swings 16 degrees to either side of 180, from 164 to 196; one full swing takes 2 * pi / 0.6,
    // about 10.5 seconds.
    object().localRotation = Yaw(kFacingCamera + 16 * std::sin(seconds_ * 0.6f));
  }

  float seconds_ = 0;
};

void AddMageOnPedestal(Home& home) {
  Object& player = AddPlayer(home.controller);
  for (Object* child : player.children()) {
    if (Model* model = child->Get<Model>()) model->shadow = false;
  }
  Model& pedestal = AddFigure("Pedestal", Vec3(0), 0, Motion::Still).Need<Model>();
  pedestal.shadow = false;
  pedestal.size = 0.85f;
  // The figure stands in the world and not on the canvas, so this area of the canvas over her
  // takes the tap.
  Group(home.screen, "Mage", Centered({440, 640}, {0, -60}))
      .Add<Button>()
      .Bind(Call<&Waiting::Greet>(player.Add<Waiting>()));
}

PlayerPic& AddPortrait(Object& screen, Handler onTap) {
  Object& health = Group(screen, "Health", Pin(anchor::kTopLeft, {130, 52}, {256, 64}));
  Object& bar = Gauge(health, Fill(), kDanger).object();
  bar.Add<PlayerHPbar>();
  Words(health, Fill(46, 4, 14, 4), "", kAmount.Sized(32)).object().Add<PlayerHPText>();

  Object& frame = Plate(screen, Pin(anchor::kTopLeft, {30, 16}, {140, 140}), kRaised, 44).object();
  frame.Need<Image>().borderColor = kGold;
  Tappable(frame, std::move(onTap));
  frame.Add<ButtonSetting>();
  // The top margin of -16 lets her head rise above the frame, while the other sides are cut 6
  // inside it: of the 200 square portrait, 128 by 150 shows.
  Object& crop = Group(frame, "Crop", Fill(6, -16, 6, 6));
  crop.Need<Rect>().clips = true;
  return Icon(crop, Pin(anchor::kTop, {6, -10}, {200, 200}), PortraitOf(kMages[0])).object().Add<PlayerPic>();
}

void AddStat(Object& row, std::string icon, std::string value) {
  Counter(row, Centered({176, 76}), std::move(icon)).label.SetText(std::move(value));
}

ChangeButton& AddMageCard(Object& list, const Mage& mage, Color glow) {
  Image& card = Plate(list, Top(0, 400), kRaised);
  Object& well = Panel(card.object(), Pin(anchor::kLeft, {24, 0}, {310, 352}), kInk).object();
  Glow(well, Fill(), glow.WithAlpha(0.6f));
  Icon(well, Fill(8), PortraitOf(mage));
  Object& lock = Icon(well, Pin(anchor::kBottomRight, {-8, -8}, {96, 96}), "lock").object();

  Object& side = Group(card.object(), "About", Fill(358, 20, 24, 24));
  Term(side, Top(0, 70), mage.name, kTitle.Sized(56).Left());
  Term(side, Top(68, 84), std::string("MageAbout") + mage.name, kNote.Sized(32).Left());
  Object& stats = Row(side, Top(156, 76), 12);
  AddStat(stats, "stat_power", "x" + N0(mage.damage));
  AddStat(stats, "heart", N0(mage.maxHp));
  AddStat(stats, "coin", "x" + N0(mage.goldFactor));

  ChangeButton& change = card.object().Add<ChangeButton>(mage);
  Handler install = Call<&ChangeButton::InstallButton>(change);
  // All cards bind the same method, so the handler takes the mage's own control name to tell them
  // apart.
  install.name = mage.control;
  const Key key = TextButton(side, Bottom(0, 108), "ChangeCharacter", kConfirm, std::move(install));
  change.Buttontext = key.label;
  // Runs for as long as the card lives, so `mage` must come from a lasting table such as kMages.
  // The face is captured as the Image itself, because `key` is gone once this function returns.
  card.object().Add<EachFrame>([&mage, &card, &lock, &face = key.face.Need<Image>()] {
    const bool chosen = Database::data.*mage.chosen;
    card.borderColor = chosen ? kGold : kRaised;
    // Being chosen comes before being owned: gold, then the confirm colour, then the dull panel
    // colour for a locked mage.
    face.color = chosen ? kGold : IsOwned(mage) ? kConfirm : kPanel;
    lock.SetActive(!IsOwned(mage));
  });
  return change;
}

}  // namespace

Mages AddMages(Home& home) {
  AddMageOnPedestal(home);
  const Dialog dialog = Popup("CharacterPanel", "MagesTitle", {1010, 1560});
  MenuButton& menu = Object::Create("MagesMenu").Add<MenuButton>();
  menu.CharacterPanel = dialog.root;
  MenuTile(home.rightMenu, Home::kMenuTile, "hat", "MagesTitle", Call<&MenuButton::OpenEvent>(menu));
  PlayerPic& portrait = AddPortrait(home.screen, Call<&MenuButton::OpenEvent>(menu));
  Fadeout_Text& notice = Notice("Info_Warning");

  Object& list = Column(dialog.body, Fill(), 20);
  for (size_t i = 0; i < kMages.size(); ++i) {
    ChangeButton& change = AddMageCard(list, kMages[i], kMageGlows[i]);
    change.Info_Warning = notice;
    change.portrait = portrait;
  }
  Term(list, Top(0, 100, 20), "MagesLegend", kNote);
  // Finds the first card in the list, which is that of kMages[0] because the loop adds them in
  // order.
  return {*list.GetInChildren<ChangeButton>(),
          CloseButton(dialog.window, Call<&MenuButton::CloseEvent>(menu)).button};
}

}  // namespace sb
