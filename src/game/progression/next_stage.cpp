/*
 * Deals the cards between two areas, each pairing a random strengthening of the enemies with a
 * random bonus for the player, though the third may be the shop instead. Two tables hold the
 * wording, icon, effect and counter of each half, and the panel remembers a draw as a row number
 * counted from 1. `ChooseReward` stops the director, and a second later `GetReward` either leads
 * to the shop or applies both halves and moves on. The effects change the run's controllers, while
 * the counters feed the level rows and some of the numbers on the cards.
 */
#include "game/progression/next_stage.h"

#include <cmath>

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/run/game_manager.h"
#include "game/run/teleport.h"
#include "platform/services/services.h"
#include "platform/world/random.h"

namespace sb {
namespace {

using Choice = ResetNextStageChoice;
using Counter = int Choice::*;

// What a card changes, reached from the run controller.
struct Controllers {
  GameManager& manager;
  RespawnEnemy& director;
  CTRL_Item& drops;

  // Looked up afresh at each use, so the text parameters, which are registered once, read the
  // controllers as they are when the text is shown.
  static Controllers Now() {
    Object& controller = TheController();
    return {controller.Need<GameManager>(), controller.Need<RespawnEnemy>(), controller.Need<CTRL_Item>()};
  }
};

// The enemy half of a card. Each changes the enemies spawned from then on.
struct Strengthening {
  const char* titleTerm;
  Color titleColor;
  const char* lineTerm;
  const char* nowTerm;
  const char* icon;
  void (*apply)(const Controllers&);
  // How often this card was taken. It has to rise together with `apply`, since the texts work out
  // the total factor from it.
  Counter counter;
  // Sent with the report of a pick. It does not follow the order of the rows.
  int mapId;
};

// clang-format off
constexpr Strengthening kStrengthenings[] = {
    // title         colour              line                 now                    icon
    {"HEALTH MAP", Rgb(215, 84, 70),   "적 체력 UP",      "NextNowEnemyHp",      "next_enemy_hp",
     [](const Controllers& run) { run.director.enemy_MaxHp *= 1.2f; },       &Choice::enemy_hp,          1001},
    {"POWER MAP",  Rgb(45, 177, 255),  "적 공격력 UP",    "NextNowEnemyDamage",  "next_enemy_damage",
     [](const Controllers& run) { run.director.enemy_Damage *= 1.1f; },      &Choice::enemy_damage,      1005},
    {"SPEED MAP",  Rgb(229, 184, 101), "적 이동 속도 UP", "NextNowEnemySpeed",   "next_enemy_speed",
     [](const Controllers& run) { run.director.speed *= 1.05f; },            &Choice::enemy_movespeed,   1004},
    {"SUMMON MAP", Rgb(89, 215, 70),   "적 소환 속도 UP", "NextNowSummonTime",   "next_enemy_summon",
     [](const Controllers& run) { run.director.enemy_summonTime *= 0.95f; }, &Choice::enemy_summonspeed, 1002},
    {"GROUP MAP",  Rgb(70, 215, 183),  "적 소환량 UP",    "NextNowGroup",        "next_enemy_count",
     [](const Controllers& run) { ++run.director.MinCount; ++run.director.MaxCount; }, &Choice::enemy_count, 1003},
};
// `DebuffChoice` draws row numbers up to `kDebuffs`, so each needs a row. Only the count is
// checked here: `DebuffRowIcon` finds rows by position, and a moved row needs its number changed
// there.
static_assert(std::size(kStrengthenings) == Choice::kDebuffs);

// The player's half. The effects are the game's, also where an older wording of a line names another number.
struct Bonus {
  const char* lineTerm;
  const char* nowTerm;
  const char* icon;
  void (*apply)(const Controllers&);
  Counter counter;
};

// The position matters, as `BuffRowIcon` names these rows by number, counted from 1.
constexpr Bonus kBonuses[] = {
    // line                      now                   icon
    {"골드 획득량 1.2배",        "NextNowGold",        "next_gold",
     [](const Controllers& run) { run.manager.StageCoinBuff *= 1.2f; },                  &Choice::gold_count},
    {"스크롤 생성 확률 +2",      "NextNowScroll",      "next_scroll",
     [](const Controllers& run) { run.drops.scrollDrop_Rate += 2; },                      &Choice::scroll_rate},
    {"소울 획득량 1.2배",        "NextNowSouls",       "next_soul",
     [](const Controllers& run) { run.director.baseExp *= 1.1f; },                        &Choice::soul_count},
    {"상자 생성 확률 +1",        "NextNowChest",       "next_chest",
     [](const Controllers& run) { run.drops.chestDrop_Rate += 1; },                       &Choice::chest_rate},
    {"상자 아이템 개수 +1개",    "NextNowChestItems",  "next_chest_items",
     [](const Controllers& run) { run.drops.chest_drop += 1; },                           &Choice::chest_item_count},
    {"물약 생성 확률 +2",        "NextNowPotion",      "next_potion",
     [](const Controllers& run) { run.drops.HPBottleDrop_Rate += 1; },                    &Choice::hp_rate},
    {"보석 획득량 +2",           "NextNowGems",        "next_gem",
     [](const Controllers& run) { run.drops.Gem_Min += 3; run.drops.Gem_Max += 3; },      &Choice::gem_count},
};
static_assert(std::size(kBonuses) == Choice::kBuffs);

// One line of the panel's summary of levels: the counter it shows and the word that stands before
// "Lv.".
struct LevelRow {
  Counter counter;
  const char* term;
};

// In the order of the panel's `Buff` objects, which `CheckDetail` pairs with these by position,
// and not in the order of `kBonuses`.
constexpr LevelRow kBuffRows[] = {
    {&Choice::gem_count, "획득량"},   {&Choice::gold_count, "획득량"},    {&Choice::soul_count, "획득량"},
    {&Choice::hp_rate, "생성 확률"},  {&Choice::scroll_rate, "생성 확률"}, {&Choice::chest_rate, "생성 확률"},
    {&Choice::chest_item_count, "아이템 개수"},
};
static_assert(std::size(kBuffRows) == Choice::kBuffs);

constexpr LevelRow kDebuffRows[] = {
    {&Choice::enemy_count, "소환량"},     {&Choice::enemy_hp, "체력"}, {&Choice::enemy_damage, "공격력"},
    {&Choice::enemy_movespeed, "이동속도"}, {&Choice::enemy_summonspeed, "소환속도"},
};
static_assert(std::size(kDebuffRows) == Choice::kDebuffs);
// clang-format on

constexpr int kShopCard = 2, kShopChance = 25, kShopMapId = 1007;
constexpr Color kShopTitle = Rgb(255, 249, 45);

// Counts from 1: index 1 gives the first row, while 0 or a number past the end gives null, which
// callers take as no card.
template <class Row, size_t N>
const Row* RowAt(const Row (&table)[N], int index) {
  return index >= 1 && index <= static_cast<int>(N) ? &table[index - 1] : nullptr;
}

void ShowLevel(Object& row, const LevelRow& level, int count) {
  // Leaves the row as it stands rather than hiding it, so a row that starts hidden appears with
  // its first level.
  if (count <= 0) return;
  row.SetActive(true);
  row.GetInChildren<Label>()->SetText(Translate(level.term) + " Lv." + std::to_string(count));
}

// The growth since the start of the counting: three picks at 1.2 make 1.728, and none makes 1.
std::string Factor(float step, int times) { return Trimmed(std::pow(step, static_cast<float>(times))); }

}  // namespace

const char* DebuffRowIcon(int row) {
  constexpr int kByRow[] = {5, 1, 2, 3, 4};
  return kStrengthenings[kByRow[row] - 1].icon;
}

const char* BuffRowIcon(int row) {
  constexpr int kByRow[] = {7, 1, 3, 6, 2, 4, 5};
  return kBonuses[kByRow[row] - 1].icon;
}

// The cards tell what they change now, so that a pick is a choice between numbers.
void ResetNextStageChoice::OnCreate() {
  Text& text = *services().text;
  // For values shown as a factor, worked out from the number of picks. The parameter keeps `this`
  // and reads the counter each time it is asked, so the component must live as long as the
  // parameter is in use.
  const auto counted = [this, &text](const char* name, float step, Counter counter) {
    text.SetParameter(name, [this, step, counter] { return Factor(step, this->*counter); });
  };
  counted("Next.enemyHp", 1.2f, &Choice::enemy_hp);
  counted("Next.enemyDamage", 1.1f, &Choice::enemy_damage);
  counted("Next.enemySpeed", 1.05f, &Choice::enemy_movespeed);
  counted("Next.souls", 1.1f, &Choice::soul_count);
  // For values shown as they stand in the controllers, whatever else has changed them.
  const auto run = [&text](const char* name, std::function<double(const Controllers&)> read) {
    text.SetParameter(name, [read = std::move(read)] { return Trimmed(read(Controllers::Now())); });
  };
  run("Next.summonTime", [](const Controllers& r) { return r.director.enemy_summonTime; });
  run("Next.groupLeast", [](const Controllers& r) { return r.director.MinCount; });
  run("Next.groupMost", [](const Controllers& r) { return r.director.MaxCount - 1; });
  run("Next.gold", [](const Controllers& r) { return r.manager.StageCoinBuff; });
  run("Next.scroll", [](const Controllers& r) { return r.drops.scrollDrop_Rate; });
  run("Next.chest", [](const Controllers& r) { return r.drops.chestDrop_Rate; });
  run("Next.chestRounds", [](const Controllers& r) { return r.drops.chest_drop; });
  run("Next.potion", [](const Controllers& r) { return r.drops.HPBottleDrop_Rate; });
  run("Next.gemLeast", [](const Controllers& r) { return r.drops.Gem_Min; });
  // `Gem_Max` itself is not drawn, so the starting range of 1 and 11 reads 1 to 10, and after one
  // gem card 4 to 13.
  run("Next.gemMost", [](const Controllers& r) { return r.drops.Gem_Max - 1; });
  text.SetParameter("Next.soulBalance", [] { return N0(Database::data.EnemySoul); });
}

void ResetNextStageChoice::OnEnable() {
  // Stays set until the level-up panel opens and clears it.
  TheController<GameManager>().MoveStage = true;
  Protect->SetActive(false);
  for (int card = 0; card < kCards; ++card) {
    // Rolled for the third card alone: 1 to 100, of which 25 values bring the shop.
    if (card == kShopCard && Chance().Int(1, 101) <= kShopChance) {
      ShowShopCard();
    } else {
      DrawCard(card);
      // The flag may still be set from an earlier opening where the shop was shown and another
      // card taken. Left on, it would turn this ordinary card into the shop.
      if (card == kShopCard) ShopReward = false;
    }
    Highlight[card]->SetActive(false);
  }
  // Shows the levels from earlier picks; the one about to be made is counted only after the
  // panel's wait.
  CheckDetail();
}

void ResetNextStageChoice::DrawCard(int card) {
  Choice_Debuff[card]->SetTerm(DebuffChoice(card));
  Choice_Buff[card]->SetTerm(BuffChoice(card));
}

// Leaves both drawn indices as an earlier draw set them, so `ShopReward` has to be asked before
// either index is used for this card.
void ResetNextStageChoice::ShowShopCard() {
  Choice_Title[kShopCard]->SetTerm("SHOP");
  Choice_Title[kShopCard]->color = kShopTitle;
  Choice_Debuff[kShopCard]->SetTerm("획득한 소울을 이용하여");
  Choice_Buff[kShopCard]->SetTerm("버프를 구매하세요.");
  Choice_Debuff_Icon[kShopCard]->icon = "shop";
  Choice_buff_Icon[kShopCard]->icon = "keeper";
  ShopReward = true;
}

// Draws the enemy half and returns its line. On the way it sets the card's title, colour and icon,
// so the title follows this half and not the bonus. Each card draws for itself, and two may show
// the same strengthening.
std::string ResetNextStageChoice::DebuffChoice(int card) {
  Debuff_Index[card] = Chance().Int(1, kDebuffs + 1);
  const Strengthening* row = RowAt(kStrengthenings, Debuff_Index[card]);
  if (!row) return "-";
  Choice_Title[card]->SetTerm(row->titleTerm);
  Choice_Title[card]->color = row->titleColor;
  Choice_Debuff_Icon[card]->icon = row->icon;
  return row->lineTerm;
}

std::string ResetNextStageChoice::BuffChoice(int card) {
  Buff_Index[card] = Chance().Int(1, kBuffs + 1);
  const Bonus* row = RowAt(kBonuses, Buff_Index[card]);
  if (!row) return "-";
  Choice_buff_Icon[card]->icon = row->icon;
  return row->lineTerm;
}

std::string ResetNextStageChoice::DebuffNowTerm(int card) const {
  // The shop has no strengthening to describe, so its card tells the soul balance here, and
  // `BuffNowTerm` leaves the other line empty.
  if (card == kShopCard && ShopReward) return "NextNowSoulBalance";
  const Strengthening* row = RowAt(kStrengthenings, Debuff_Index[card]);
  return row ? row->nowTerm : "";
}

std::string ResetNextStageChoice::BuffNowTerm(int card) const {
  if (card == kShopCard && ShopReward) return "";
  const Bonus* row = RowAt(kBonuses, Buff_Index[card]);
  return row ? row->nowTerm : "";
}

void ResetNextStageChoice::CheckDetail() {
  for (int row = 0; row < kBuffs; ++row) ShowLevel(*Buff[row], kBuffRows[row], this->*kBuffRows[row].counter);
  for (int row = 0; row < kDebuffs; ++row)
    ShowLevel(*DeBuff[row], kDebuffRows[row], this->*kDebuffRows[row].counter);
}

void ResetNextStageChoice::ChooseReward(int card) {
  Sounds().PlayButtonSound();
  Highlight[card]->SetActive(true);
  // Up from the pick until the next opening, and so throughout the wait in `GetReward`. Each call
  // of `ChooseReward` starts a routine of its own.
  Protect->SetActive(true);
  // Also what lets the next area count: `StartNextArea` raises the kill target only if it finds
  // the director off.
  TheController<RespawnEnemy>().SetEnabled(false);
  Run(GetReward(card));
}

// The run stands still meanwhile, so the wait is in real time.
Routine ResetNextStageChoice::GetReward(int card) {
  co_await RealSeconds(1);
  if (card == kShopCard && ShopReward) {
    GoToShop();
  } else {
    TakeCard(card);
  }
  object().SetActive(false);
}

// Applies no card and, unlike `TakeCard`, leaves the item drops and the director's stage fields as
// they are.
void ResetNextStageChoice::GoToShop() {
  // Set before the teleport is switched on, so that it holds from the teleport's first moment.
  Teleport->Need<TeleportCtrl>().goShop = true;
  ShopReward = false;
  Teleport->SetActive(true);
  GameManager& manager = TheController<GameManager>();
  manager.OnPauseClick_NoPopUp(false);
  // The pause of the whole run is lifted just above, and the enemies alone are held instead.
  manager.PauseEnemyNoPopUp(true);
  Report("Next_Stage",
         {{"play_chapter", Database::data.Stage}, {"map_id", kShopMapId}, {"eventId", "gt_Next_Stage"}});
}

void ResetNextStageChoice::TakeCard(int card) {
  if (card == kShopCard) Teleport->Need<TeleportCtrl>().goShop = false;
  ActiveDebuff(Debuff_Index[card]);
  ActiveBuff(Buff_Index[card]);
  GameManager& manager = TheController<GameManager>();
  // With `existGod` the teleport comes up in place of the level-up panel, and the run goes on with
  // its enemies held.
  if (manager.existGod) {
    Teleport->SetActive(true);
    manager.OnPauseClick_NoPopUp(false);
    manager.PauseEnemyNoPopUp(true);
  } else {
    TheController<CTRL_LevelupPanel>().Load_LevelPanel();
  }
  TheController<CTRL_Item>().SetEnabled(true);
  RespawnEnemy& director = TheController<RespawnEnemy>();
  // Cleared while the director is still off, so that it starts the next area without the last
  // one's values.
  director.NextStagePanel_time = 0;
  director.MoveNextStage = false;
}

void ResetNextStageChoice::ActiveDebuff(int index) {
  const Strengthening* row = RowAt(kStrengthenings, index);
  if (!row) return;
  row->apply(Controllers::Now());
  // Keeps the count in step with the effect. Two health cards multiply `enemy_MaxHp` by 1.44 and
  // bring `enemy_hp` to 2, from which "Next.enemyHp" works out the same 1.44.
  ++(this->*row->counter);
  Report("Next_Stage",
         {{"play_chapter", Database::data.Stage}, {"map_id", row->mapId}, {"eventId", "Next_Stage"}});
}

// Sends no report, as the enemy half has already sent the one for this pick.
void ResetNextStageChoice::ActiveBuff(int index) {
  const Bonus* row = RowAt(kBonuses, index);
  if (!row) return;
  row->apply(Controllers::Now());
  ++(this->*row->counter);
}

}  // namespace sb
