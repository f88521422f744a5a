/*
 * Fills an upgrade tab's list with a row for each upgrade: icon, level, title, caption, price key
 * and ad key. AddRow lays out the bare widgets, and its callers attach the components that write
 * the labels and handle purchases, so gold and gem rows share one layout. The callbacks keep
 * references to their Upgrade, so the upgrades must outlive the list. A tab paid in gems ends with
 * a curse defence row, which looks alike but has its own labels and purchase component.
 */
#include "game/core/database.h"
#include "game/shop/currency_displays.h"
#include "game/upgrades/labels.h"
#include "scenes/home/features.h"
#include "scenes/home/upgrades.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

// Text starts at 186: the margin of 24, the icon well of 138 and another 24. If the margin or the
// well changes, this has to follow.
constexpr float kTextLeft = 186, kButtonHeight = 112, kPriceWidth = 330, kMargin = 24;

// An upgrade is pictured by what it does.
constexpr std::pair<std::string_view, const char*> kEffectIcons[] = {
    {"UpgradeSpellPower", "stat_power"},
    {"UpgradeArmor", "stat_armor"},
    {"UpgradeEvasion", "stat_evasion"},
    {"UpgradeBuffTime", "stat_buff_time"},
    {"UpgradeMaxHP", "stat_max_hp"},
    {"UpgradeRegeneration", "stat_regen"},
    {"UpgradeMoveSpeed", "stat_move_speed"},
    {"UpgradeCriticalChance", "stat_crit_chance"},
    {"UpgradeCriticalDamage", "stat_crit_damage"},
    {"UpgradeDamage", "stat_damage"},
    {"UpgradeExtraBall", "stat_count"},
    {"UpgradeBounce", "stat_bounce"},
    {"UpgradeBallCooldown", "stat_cooldown"},
    {"UpgradeFlightSpeed", "stat_speed"},
    {"UpgradeSize", "stat_size"},
    {"UpgradeCooldown", "stat_cooldown"},
    {"UpgradeBlasts", "stat_count"},
    {"UpgradeSpheres", "stat_count"},
    {"UpgradeOrbitRadius", "stat_radius"},
    {"UpgradeOrbitSpeed", "stat_speed"},
    {"UpgradeReformTime", "stat_cooldown"},
    {"UpgradeBolts", "stat_count"},
    {"UpgradeMeteors", "stat_count"},
    {"UpgradeDuration", "stat_duration"},
    {"UpgradeHeal", "stat_heal"},
    {"UpgradeStun", "stat_stun"},
    {"UpgradeUndead", "stat_undead"},
    {"UpgradeBleedChance", "stat_bleed"},
    {"UpgradeBleedDamage", "stat_crit_damage"},
    {"UpgradeBleedTime", "stat_duration"},
    {"UpgradeCurseDefence", "stat_curse_defence"},
};

const char* EffectIcon(std::string_view effectTerm) {
  for (const auto& [term, icon] : kEffectIcons) {
    if (term == effectTerm) return icon;
  }
  // An effect without an entry still gets a picture, so a missing icon does not stop the row from
  // being built.
  return "sparkle";
}

struct RowWidgets {
  Object& row;
  Key buy;
  RowLabels labels;
};

// At its cap the key goes dark and drops its coin, so that the red "MAX" reads at a glance. It still takes
// taps, to say why nothing more is sold.
void DimAtMax(const Key& key, const Upgrade& upgrade) {
  Image& face = key.face.Need<Image>();
  // The edge is found by position, as the key's first child, so this depends on the order in which
  // IconTextButton builds its parts.
  Image& edge = key.object.children().front()->Need<Image>();
  Rect& text = key.label->object().Need<Rect>();
  // Taken now, while the key has its normal look; read inside the callback, they could already be
  // the dark values. The callback runs each frame, so the key lights up again if the upgrade stops
  // reading as max.
  const Color lit = face.color, litEdge = edge.color;
  const Place beside = text.place;
  key.object.Add<EachFrame>([&face, &edge, &text, &icon = *key.icon, &upgrade, lit, litEdge, beside] {
    const bool spent = upgrade.ReadsMax();
    face.color = spent ? kInk : lit;
    edge.color = spent ? kPanel : litEdge;
    icon.object().SetActive(!spent);
    text.place = spent ? Fill(6) : beside;
  });
}

RowWidgets AddRow(Object& list, const std::string& name, std::string_view effectTerm, bool paidInGems) {
  Object& row = Panel(list, Top(0, 238), kRaised).object();
  row.name = name + "_Row";
  IconWell(row, Pin(anchor::kTopLeft, {kMargin, kMargin}, {138, 138}), EffectIcon(effectTerm));
  Label& level =
      Words(row, Pin(anchor::kBottomLeft, {12, -16}, {162, 52}), "", kBody.In(kGold).Sized(38).OneLine());
  Term(row, {{0, 0}, {1, 0}, {kTextLeft, 18}, {-kMargin, 98}}, std::string(effectTerm),
       kHeading.Sized(44).Left());
  Label& caption =
      Words(row, Pin(anchor::kBottomLeft, {kTextLeft, -kMargin}, {280, kButtonHeight}), "", kOnField.Left());

  const Key buy =
      IconTextButton(row, Pin(anchor::kBottomRight, {-kMargin, -kMargin}, {kPriceWidth, kButtonHeight}),
                     "coin", "", kConfirm);
  buy.label->size = 38;
  if (paidInGems) buy.icon->object().Add<Gem_Img>();
  // Names matter here: the tutorial finds "BaseDamage_Button" and "MaxHP_Button" by searching the
  // upgrade screen, so changing the suffix would break its lookup.
  buy.object.name = name + "_Button";
  buy.label->object().name = name + (paidInGems ? "_Gem" : "_Coin");
  caption.object().name = name + "_Info";
  level.object().name = name + "_Level";
  return {row, buy, {buy.label, caption, level}};
}

Object& AddAdOffer(Object& row, const Upgrade& upgrade, AdManager& ads) {
  const auto watch = [&upgrade, ads = Ref(ads)] {
    // The reward travels as a callback, so the tap alone grants nothing; it is given when the ad
    // manager runs the callback.
    ads->ShowRewardAd({ShowADType::reward_home_upgrade, [&upgrade] { upgrade.Reward(); }});
  };
  // Sits to the left of the price key: 24 + 330 + 14 puts its right edge 368 in from the row's, a
  // gap of 14 from the key.
  const Place place =
      Pin(anchor::kBottomRight, {-kMargin - kPriceWidth - 14, -kMargin}, {120, kButtonHeight});
  return AdButton(row, place, {upgrade.AdControl(), watch}).object;
}

void AddUpgradeRow(Object& list, const Upgrade& upgrade, const Refusals& refusals, AdManager& ads) {
  const auto [row, buy, labels] =
      AddRow(list, std::string(upgrade.name), upgrade.effectTerm, upgrade.paidInGems());
  row.Add<UpgradeLabels>(upgrade, labels).cappedCaption = kDanger;
  UpgradeButton& button = row.Add<UpgradeButton>(upgrade, refusals, AddAdOffer(row, upgrade, ads));
  buy.button.Bind({upgrade.BuyControl(), Call<&UpgradeButton::Buy>(button).call});
  // Rows whose cap has no readsMax limit do without the per-frame check.
  if (upgrade.cap.readsMax.kind != Upgrade::Limit::Kind::None) DimAtMax(buy, upgrade);
}

// The level label names the king of the gems in use in Korean, so his face sits on the icon beside it.
void AddKingBadge(Object& row) {
  // The badge runs from 106 to 178 while the icon well ends at 162, so it hangs 16 over the well's
  // lower right corner.
  Image& plate = Plate(row, Pin(anchor::kTopLeft, {kMargin + 82, kMargin + 82}, {72, 72}), kPanel, kRound);
  plate.borderColor = kGold;
  Image& king = Icon(plate.object(), Fill(6), BossIcon(1));
  row.Add<EachFrame>([&plate, &king] {
    const int stage = Database::data.Stage;
    // True for stages 1 to 4. The same test guards the BossIcon call below, which indexes its
    // table with stage - 1 and must not be given 0.
    plate.object().SetActive(stage >= 1 && stage < kStoryStages);
    if (stage >= 1 && stage < kStoryStages) king.icon = BossIcon(stage);
  });
}

void AddCurseDefenceRow(Object& list, const Refusals& refusals) {
  // This row has no Upgrade behind it, hence no ad offer and no dimming at a cap. Of the refusals
  // it takes only the one for too few gems.
  const auto [row, buy, labels] = AddRow(list, "DefendCurse", "UpgradeCurseDefence", true);
  AddKingBadge(row);
  row.Add<DefendCurseLabels>(labels);
  buy.button.Bind(Call<&DefendCurse_Button::IncreaseDefendCurseCount>(
      row.Add<DefendCurse_Button>(*refusals.NotenoughGem)));
}

}  // namespace

void AddUpgradeRows(Object& list, const UpgradeTab& tab, const Refusals& refusals, AdManager& ads) {
  const std::vector<const Upgrade*> upgrades = tab.Rows();
  for (const Upgrade* upgrade : upgrades) AddUpgradeRow(list, *upgrade, refusals, ads);
  // The first upgrade speaks for the whole tab, so a tab needs at least one row, and its rows are
  // expected to share a currency.
  if (upgrades.front()->paidInGems()) AddCurseDefenceRow(list, refusals);
}

}  // namespace sb
