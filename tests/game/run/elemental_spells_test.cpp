#include "game/pools/pool.h"
#include "game/progression/cards.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/run/movement.h"
#include "game/run/player_die.h"
#include "game/run/player_hit.h"
#include "game/run/spells/arcane_charge_blast.h"
#include "game/run/spells/earth_spike.h"
#include "game/run/spells/orbit_sphere.h"
#include "game/run/spells/stone_shield.h"
#include "game/run/spells/strike_fire_sphere.h"
#include "game/run/spells/strike_thunder.h"
#include "game/run/teleport.h"
#include "support/stage_test.h"

namespace sb {
namespace {

// What a watcher sees of the spell: a number that grows with every cast, such as the hit points a dummy has
// lost.
using Reading = double (*)(const EnemyAI& dummy);

double Lost(const EnemyAI& dummy) { return dummy.MaxHp - dummy.CurHp; }
double ShieldsRaised(const EnemyAI&) {
  return static_cast<double>(std::ranges::count_if(
      World::Current().objects(),
      [](const std::unique_ptr<Object>& object) { return object->active() && object->Get<Cast_Shield>(); }));
}

struct SpellRun {
  const char* name;
  void (*own)(Data&);
  Vec2 dummy;
  // From cast to cast: the cool-down, and the spell's own course from the cast to its launch report.
  float period;
  // What a single cast adds to the reading.
  double perCast;
  Reading reading = Lost;
  // How much later than its period a cast may come: an orbiting sphere has to come round to the dummy again.
  float late = 0;
};

// Every cool-down is 4 s, and a burst orbit sphere forms again in 3 s.
const SpellRun kRuns[] = {
    {"EarthSpike",
     [](Data& r) {
       r.EarthSpike_Purchase = true;
       r.EarthSpike_cooltime = 4;
     },
     {0, 3},
     4,
     10},
    // The charge takes 1.5 s, and the report follows the second blast by half a second.
    {"ArcaneChargeBlast",
     [](Data& r) {
       r.ArcaneChargeBlast_Purchase = true;
       r.ArcaneChargeBlast_coolTime = 4;
       r.ArcaneChargeBlast_Count = 2;
     },
     {0, 1.5f},
     4 + 1.5f + 2 * 0.5f,
     2 * 8},
    // A turn takes 2π / 3 s.
    {"OrbitSphere",
     [](Data& r) {
       r.OrbitSphere_Purchase = true;
       r.OrbitSphere_MakeTime = 3;
       r.OrbitSphere_speed = 3;
     },
     {0, 1.3f},
     3,
     8,
     Lost,
     2.1f},
    // The marks come after 0.5 s, each pillar 0.2 s later, and the last reports 1.2 s after it fell. All
    // three strike the one enemy in reach.
    {"StrikeThunder",
     [](Data& r) {
       r.StrikeThunder_Purchase = true;
       r.LightningPillarBlast_Magic_CoolTime = 4;
       r.LightningPillarBlast_makeLightning = 3;
     },
     {0, 3},
     4 + 0.5f + 0.2f + 1.2f,
     3 * 10},
    // Three waves 0.22 s apart after 0.3 s; each sphere hangs a second, falls 6.5 units at 80 a second, and
    // its blast closes 0.2 s after it landed.
    {"StrikeFireSphere",
     [](Data& r) {
       r.StrikeSphereBlast_Purchase = true;
       r.StrikeSphereBlast_coolTime = 4;
       r.StrikeSphereBlast_makeSphere = 3;
     },
     {0, 2.5f},
     4 + 0.3f + 2 * 0.22f + 1 + 6.5f / 80 + 0.2f,
     3 * 6},
    // The shield rises 0.6 s after the cast, stands 3 s and crumbles for 1 s.
    {"StoneShield",
     [](Data& r) {
       r.StoneShield_Purchase = true;
       r.EarthShield_coolTime = 4;
       r.EarthShield_duration = 3;
     },
     {0, 3},
     4 + 0.6f + 3 + 1,
     1,
     ShieldsRaised},
};

// Once the spell's course is over, and before the next cast.
constexpr float kSettle = 1.5f, kShieldSettle = 5;
// Of a few frames, and of the physics steps.
constexpr float kTolerance = 0.1f;

class ElementalSpells : public StageTest {
 protected:
  struct Cast {
    double at;
    double seen;
  };

  // No critical hits, and no marks of the magic ball, which is always on.
  static Data Quiet() {
    Data record = Regular();
    record.CriticalChance = 0;
    record.MagicBall_damage = 0;
    return record;
  }

  // Starts the run as she does, by the start panel, the arrival and its two panels, with the spell and a
  // dummy in reach; and records every cast from then on by game time.
  void Begin(const SpellRun& run) {
    watching.End();
    Data record = Quiet();
    run.own(record);
    Launch(record, "Stage1");
    place = run.dummy;
    reading = run.reading;
    dummy = nullptr;
    casts.clear();
    watching = onFrame.Subscribe([this] { Watch(); });
    // Her level-ups offer only cards that leave the spell, and her luck, as they are.
    TheController<CTRL_LevelupPanel>().have_Rewards = {FindCard("MaxHp"), FindCard("HpGeneration"),
                                                       FindCard("MoveSpeed")};
    Tap("StartPanel::CloseStartPanel");
    if (CanTap("SuggestionPackage::ClosePanel_Mag")) Tap("SuggestionPackage::ClosePanel_Mag");
    TakeLevelUp();
  }

  // The field to the spell alone: none but a fresh dummy, where the last stood, since the keeper's road and
  // the revival clear it.
  void PlaceDummy() {
    TeleportCtrl::ClearEnemy();
    dummy = &Dummy(place);
    last = reading(*dummy);
  }

  void Watch() {
    // One that has been cleared away reads no more.
    if (!dummy || !dummy->object().active() || dummy->CurHp <= 0) return;
    const double now = reading(*dummy), grown = now - std::exchange(last, now);
    if (grown <= 0) return;
    // The hits of one cast come within a second of each other.
    if (casts.empty() || Time::now - casts.back().at > 1) casts.push_back({Time::now, 0});
    casts.back().seen += grown;
  }

  void UntilCasts(size_t count, float seconds = 40) {
    ASSERT_TRUE(WaitUntil([&] { return casts.size() >= count; }, seconds))
        << "only " << casts.size() << " casts";
  }

  void UntilGameTime(double at) {
    WaitUntil([&] { return Time::now >= at; }, 60);
  }

  // The gap before cast `index` lies between `period` and that plus `late`, give or take a frame.
  void ExpectGap(size_t index, float period, float late = 0) const {
    ASSERT_LT(index, casts.size());
    const double gap = casts[index].at - casts[index - 1].at;
    EXPECT_GE(gap, period - kTolerance) << "before cast " << index;
    EXPECT_LE(gap, period + late + kTolerance) << "before cast " << index;
  }

  void PauseAndResume() {
    Tap("PauseButton");
    Wait(5);
    Tap("PausePanel::AgainPlay");
  }

  // Takes the shop's card of the next-stage choice, the teleport to the keeper, his way out, the next choice
  // and the teleport back; returns the game time that her spells were off.
  double VisitTheKeeper() {
    // The three cards' halves, then the roll that makes the third the shop's.
    Chance().Script({1, 7, 2, 6, 25});
    director().OpenNextStageChoice();
    UntilControl("ResetNextStageChoice::ChooseReward_2", 2);
    Tap("ResetNextStageChoice::ChooseReward_2");
    EXPECT_TRUE(WaitUntil([] { return manager().AllOffMagic; }, 2));
    const double off = Time::now;
    UntilControl("SoulShop_Panel::ChooseReward_7", 8);
    Tap("SoulShop_Panel::ChooseReward_7");
    UntilControl("ResetNextStageChoice::ChooseReward_0", 3);
    Tap("ResetNextStageChoice::ChooseReward_0");
    EXPECT_TRUE(WaitUntil([] { return !manager().AllOffMagic; }, 8));
    const double away = Time::now - off;
    TakeLevelUp();
    return away;
  }

  // Falls, and is brought back by the revival ad; returns the game time she spent dead.
  double DieAndRevive() {
    const size_t before = casts.size();
    vitals().Invin = vitals().ShieldMode = false;
    const double died = Time::now;
    HitPlayer(ThePlayer(), 1e6);
    EXPECT_TRUE(PlayerIsDead());
    UntilControl("RevivalButton::RevivalSpendGold", 10);
    Tap("RevivalButton::RevivalSpendGold");
    EXPECT_TRUE(WaitUntil([] { return !PlayerIsDead(); }, 10));
    const double dead = Time::now - died;
    EXPECT_EQ(casts.size(), before) << "cast while she was dead";
    TakeLevelUp();
    return dead;
  }

  // The panels that end an arrival or a revival, and the next area that closing them starts, with the field
  // held again.
  void TakeLevelUp() {
    static constexpr std::string_view kBonusesDone = "ResetPanel_Levelup_First::ClosePanel";
    static constexpr std::string_view kFirstCard = "ResetPanel_Levelup::ChooseReward_0";
    ASSERT_TRUE(WaitUntil([this] { return CanTap(kBonusesDone) || CanTap(kFirstCard); }, 10));
    if (CanTap(kBonusesDone)) Tap(kBonusesDone);
    UntilControl(kFirstCard, 5);
    PlaceDummy();
    Tap(kFirstCard);
    UntilControl("ResetPanel_Levelup::ClosePanel", 1);
    Tap("ResetPanel_Levelup::ClosePanel");
    director().SetEnabled(false);
    TheController<CTRL_Item>().SetEnabled(false);
  }

  EnemyAI* dummy = nullptr;
  Vec2 place{0};
  Reading reading = Lost;
  double last = 0;
  std::vector<Cast> casts;
  Subscription watching;
};

TEST_F(ElementalSpells, EachCastsHitsAndCastsAgainOnTimeAcrossAPauseATeleportAndARevival) {
  for (const SpellRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    const float settle = run.reading == ShieldsRaised ? kShieldSettle : kSettle;
    Begin(run);
    UntilCasts(3);
    ExpectGap(1, run.period, run.late);
    ExpectGap(2, run.period, run.late);

    PauseAndResume();
    EXPECT_EQ(casts.size(), 3);
    UntilCasts(4);
    ExpectGap(3, run.period, run.late);

    UntilGameTime(casts.back().at + settle);
    const double away = VisitTheKeeper();
    UntilCasts(5);
    ExpectGap(4, run.period + static_cast<float>(away), run.late);

    UntilGameTime(casts.back().at + settle);
    const double dead = DieAndRevive();
    UntilCasts(7);
    ExpectGap(5, run.period, static_cast<float>(dead) + run.late);
    ExpectGap(6, run.period, run.late);
    // The last may not be over yet.
    for (size_t i = 0; i + 1 < casts.size(); ++i)
      EXPECT_DOUBLE_EQ(casts[i].seen, run.perCast) << "cast " << i;
  }
}

// Cards that cut every cool-down, and the orbit's forming time, as far as they go.
TEST_F(ElementalSpells, CoolDownsCutToTheShortestNeitherStallTheSpellsNorPileUpTheirObjects) {
  const struct {
    const char* card;
    int picks;
  } kCuts[] = {{"EarthSpike_Cooltime", 40},       {"ArcaneChargeBlast_Cooltime", 40},
               {"OrbitSphere_Size", 40},          {"StrikeThunder_Cooltime", 40},
               {"StrikeFireSphere_Cooltime", 40}, {"StoneShield_Cooltime", 40},
               {"MagicBall_Cooltime", 60}};
  Data record = Quiet();
  for (const SpellRun& run : kRuns) run.own(record);
  Enter(1, record);
  EnemyAI& dummy = Dummy({0, 2});
  // Against the spikes that would push it out of reach.
  const Subscription pinned = onFrame.Subscribe([&] { dummy.object().SetPosition({0, 0, 2}); });
  for (const auto& [card, picks] : kCuts) {
    for (int i = 0; i < picks; ++i) kLevelUpRules.Apply(card);
  }
  EXPECT_FLOAT_EQ(ThePlayer<Cast_EarthSpike>().Magic_CoolTime, Caster::kShortestCoolDown);
  EXPECT_FLOAT_EQ(ThePlayer<Cast_OrbitSphere>().MakeTime, Caster::kShortestCoolDown);
  manager().TurnOnMagic();

  Wait(10);
  const size_t settled = World::Current().objects().size();
  const double lost = Lost(dummy);
  Wait(10);
  EXPECT_LT(World::Current().objects().size(), settled + 30);
  EXPECT_GT(Lost(dummy) - lost, lost / 2);
  EXPECT_TRUE(vitals().ShieldMode);
}

TEST_F(ElementalSpells, TheCardsOfEachSpellChangeItsCaster) {
  const struct {
    const char* card;
    double (*value)();
    double after;
  } kCards[] = {
      {"EarthSpike_Cooltime", [] { return double{ThePlayer<Cast_EarthSpike>().Magic_CoolTime}; }, 14.5},
      {"EarthSpike_Damage", [] { return double{ThePlayer<Cast_EarthSpike>().damage}; }, 15},
      {"EarthSpike_Size", [] { return double{ThePlayer<Cast_EarthSpike>().size}; }, 1.1f},
      {"ArcaneChargeBlast_Damage", [] { return double{ThePlayer<Cast_ArcaneChargeBlast>().damage}; }, 12},
      {"ArcaneChargeBlast_Range", [] { return double{ThePlayer<Cast_ArcaneChargeBlast>().size}; },
       0.8f * 1.05f},
      {"ArcaneChargeBlast_Count", [] { return double(ThePlayer<Cast_ArcaneChargeBlast>().count); }, 2},
      {"OrbitSphere_Count", [] { return double(ThePlayer<Cast_OrbitSphere>().MaxSphere); }, 2},
      {"OrbitSphere_Damage", [] { return double{ThePlayer<Cast_OrbitSphere>().damage}; }, 12},
      {"OrbitSphere_Range", [] { return double{ThePlayer<Cast_OrbitSphere>().radius}; }, 0.8f * 1.05f},
      {"OrbitSphere_Size", [] { return double{ThePlayer<Cast_OrbitSphere>().MakeTime}; }, 14.5},
      {"OrbitSphere_Speed", [] { return double{ThePlayer<Cast_OrbitSphere>().speed}; }, 1.1f},
      {"StrikeThunder_Count", [] { return double(ThePlayer<Cast_LightningPillarBlast>().makeLightning); }, 3},
      {"StrikeThunder_Damage", [] { return double{ThePlayer<Cast_LightningPillarBlast>().damage}; }, 15},
      {"StrikeFireSphere_Count", [] { return double(ThePlayer<Cast_StrikeSphereBlast>().makeSphere); }, 3},
      {"StrikeFireSphere_Damage", [] { return double{ThePlayer<Cast_StrikeSphereBlast>().damage}; }, 9},
      {"StrikeFireSphere_Size", [] { return double{ThePlayer<Cast_StrikeSphereBlast>().size}; },
       0.8f * 1.05f},
      {"StoneShield_Cooltime", [] { return double{ThePlayer<Cast_EarthShield>().Magic_CoolTime}; }, 29},
      {"StoneShield_Duration", [] { return double{ThePlayer<Cast_EarthShield>().duration}; }, 3.2f},
      // A fifth of her 20 hit points back, from 10.
      {"StoneShield_FullHP", [] { return vitals().PlayerCurHP(); }, 14},
  };
  Data record = Quiet();
  record.EarthSpike_Purchase = record.ArcaneChargeBlast_Purchase = record.OrbitSphere_Purchase = true;
  record.StrikeThunder_Purchase = record.StrikeSphereBlast_Purchase = record.StoneShield_Purchase = true;
  for (const auto& [card, value, after] : kCards) {
    SCOPED_TRACE(card);
    Enter(1, record);
    vitals().SetPlayerCurHP(10);
    kLevelUpRules.Apply(card);
    EXPECT_FLOAT_EQ(static_cast<float>(value()), static_cast<float>(after));
  }
}

TEST_F(ElementalSpells, AnOrbitCardFormsTheSetAfresh) {
  Data record = Quiet();
  record.OrbitSphere_Purchase = true;
  Enter(1, record);
  manager().TurnOnMagic();
  Wait(0.5f);
  EXPECT_EQ(InPlay(Kind::OrbitSphere).size(), 1);
  kLevelUpRules.Apply("OrbitSphere_Count");
  Wait(0.1f);
  EXPECT_EQ(InPlay(Kind::OrbitSphere).size(), 2);
}

TEST_F(ElementalSpells, AnEarthSpikeHurtsAsItBurstsUpAndThenOnlyStandsInTheWay) {
  Data record = Quiet();
  record.EarthSpike_Purchase = true;
  record.EarthSpike_cooltime = 1;
  Enter(1, record);
  EnemyAI& first = Dummy({0, 3}, 100);
  manager().TurnOnMagic();
  ASSERT_TRUE(WaitUntil([&] { return first.CurHp < 100; }, 3));
  manager().TurnoffMagic();
  const Object& spike = *InPlay(Kind::EarthSpike_Body).front();
  Wait(0.3f);

  EnemyAI& late = Dummy({0, 0}, 100);
  late.object().SetPosition(AtHeight(spike.position(), 0));
  Wait(0.5f);
  EXPECT_EQ(late.CurHp, 100);
  EXPECT_GT(Distance(AtHeight(late.object().position(), 0), AtHeight(spike.position(), 0)), 0.6f);
}

TEST_F(ElementalSpells, TheStoneShieldPassesHitsByFromItsRaisingToItsCrumblingAndKeepsTheCrowdOff) {
  Data record = Quiet();
  record.StoneShield_Purchase = true;
  record.EarthShield_coolTime = 1;
  record.EarthShield_duration = 4;
  Enter(1, record);
  manager().TurnOnMagic();
  ASSERT_TRUE(WaitUntil([] { return vitals().ShieldMode; }, 2));
  vitals().Invin = false;
  EXPECT_EQ(HitPlayer(ThePlayer(), 5), HitResult::Skipped);

  EnemyAI& chaser = Spawn(Kind::Scorpling_Yellow, {0, 4}, 1e9);
  Wait(3);
  EXPECT_GT(Distance(chaser.object().position(), ThePlayer().position()), 1.4f);
  // Crumbling now, with its stones gone soft.
  Wait(1.8f);
  vitals().Invin = false;
  EXPECT_EQ(HitPlayer(ThePlayer(), 5), HitResult::Skipped);
  ASSERT_TRUE(WaitUntil([] { return !vitals().ShieldMode; }, 1));
  vitals().Invin = false;
  EXPECT_EQ(HitPlayer(ThePlayer(), 5), HitResult::Hit);
}

}  // namespace
}  // namespace sb
