/*
 * Puts spells in play before dummies and judges them by what the dummies lose, and when. CastLog
 * looks at the field after frames and notes new copies of a kind, so timing and damage are
 * measured from outside the casters. Two parameterised checks run over kSpellCases, one for rhythm
 * and damage and one for the shortest cool-down; the tests after them take one spell each and try
 * its aim, reach or special rule. The missile tests add their caster to the player by hand. An
 * untouched dummy still has exactly 1e9 hit points, which many checks rely on.
 */
#include <set>

#include "game/pools/pool.h"
#include "game/progression/cards.h"
#include "game/run/spells/beam_and_wall.h"
#include "game/run/spells/cleave_and_smash.h"
#include "game/run/spells/tracking_missile.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::SizeIs;

constexpr float kCooldown = 3;
constexpr Vec2 kAhead{0, 2};

// Every copy of a kind that leaves its pool, with the game time at which it came, the dummy's hit points just
// before, and whether the dummy has since shown the spell's mark.
class CastLog {
 public:
  using Mark = bool (*)(const EnemyAI&);

  // The subscription captures this, so a log has to stay where it was built, and the dummy has to
  // outlive it.
  CastLog(Pilot& pilot, Kind kind, const EnemyAI& dummy, Mark mark = nullptr)
      : kind_(kind), dummy_(dummy), mark_(mark), watch_(pilot.onFrame.Subscribe([this] { Look(); })) {}

  struct Cast {
    double at, hpBefore;
    bool marked = false;
  };
  std::vector<Cast> casts;

  std::vector<double> Intervals() const {
    std::vector<double> between;
    for (size_t i = 1; i < casts.size(); ++i) between.push_back(casts[i].at - casts[i - 1].at);
    return between;
  }

 private:
  void Look() {
    const std::string name = std::string(InfoOf(kind_).templateName()) + "(Clone)";
    for (const auto& object : World::Current().objects()) {
      if (!object->active() || object->name != name) continue;
      // A pooled copy comes back as the same object, so the pointer alone would hide its next
      // cast. The life number tells its uses apart, while a copy that stays in play for many
      // frames still counts once.
      if (seen_.insert({object.get(), object->life()}).second) casts.push_back({Time::now, lastHp_});
    }
    // One frame with the mark is enough and the flag then stays, since a short stun is over long
    // before the next cast.
    if (!casts.empty() && mark_ && mark_(dummy_)) casts.back().marked = true;
    // Stored last, so that a cast found in the next frame is logged with the points from before
    // that frame's damage.
    lastHp_ = dummy_.CurHp;
  }

  Kind kind_;
  const EnemyAI& dummy_;
  Mark mark_;
  double lastHp_ = dummy_.CurHp;
  std::set<std::pair<const Object*, uint32_t>> seen_;
  // Declared last because members are built in this order and destroyed in reverse: the callback
  // is connected after the fields that Look uses, and cut before they go.
  Subscription watch_;
};

struct SpellCase {
  const char* name;
  // Pointers to members let one test body set whichever two fields of the record belong to the
  // spell.
  bool Data::*purchase;
  float Data::*cooldown;
  Kind cast;
  // From a cast to the report that starts the count again; nothing for the spells that restart at the cast.
  float report;
  // What each cast takes from the dummy at least, and a part of which every loss is made of.
  double least, unit;
  // What a hit leaves on the enemy besides the damage.
  CastLog::Mark mark;
};

// For BloodSmash a hit takes 100 and each bleeding tick 10, with room for five ticks in 2 s. A
// loss of 100, 120 or 150 therefore fits a least of 100 and a unit of 10.
const SpellCase kSpellCases[] = {
    {"ShadowBeam", &Data::ShadowBeam_Purchase, &Data::ShadowBeam_CoolTime, Kind::PlayerShadowBeam, 0, 20, 20,
     [](const EnemyAI& hit) { return hit.stun && hit.stunMaxTime == 0.5f; }},
    {"StormWall", &Data::StormWall_Purchase, &Data::StormWall_CoolTime, Kind::PlayerStormWall, 0, 3, 3,
     [](const EnemyAI& hit) { return hit.invin; }},
    {"LightCleave", &Data::LightCleave_Purchase, &Data::LightCleave_Cooltime, Kind::LightCleave,
     LightCleave::kSheathed, 50, 50, [](const EnemyAI& hit) { return hit.CurHp < hit.MaxHp; }},
    // Each hit bleeds a tenth of itself every 0.4 s for 2 s.
    {"BloodSmash", &Data::BloodSmash_Purchase, &Data::Bloodsmash_CoolTime, Kind::CastBloodSmash,
     BloodSmash_Cast::kBuildUp + BloodSmash::kDone, 100, 10,
     [](const EnemyAI& hit) {
       return hit.Blooding && hit.BloodingDamage == 10 && hit.BloodingDuration == 2;
     }},
};

class LaterSpells : public StageTest, public testing::WithParamInterface<SpellCase> {
 protected:
  void EnterOwning(const SpellCase& spell) {
    Data record = Regular();
    record.*spell.purchase = true;
    record.*spell.cooldown = kCooldown;
    record.Bloodsmash_BloodingRate = 1;
    Enter(1, record);
  }

  // Hers alone: the magic ball stays in its pocket.
  static void CastAlone() {
    // The ball is switched off after this call, which sets it going too; its hits would mix with
    // the losses that the tests measure.
    manager().TurnOnMagic();
    CasterOf(Spell::MagicBall)->SetEnabled(false);
  }

  void WaitForCasts(const CastLog& log, size_t count) {
    // A failed ASSERT leaves only this helper, and the calling test goes on with the casts it has.
    ASSERT_TRUE(WaitUntil([&] { return log.casts.size() >= count; }, 60)) << log.casts.size() << " casts";
  }
};

TEST_P(LaterSpells, CastsHurtsAndCastsAgainOnTimeAlsoAcrossAPause) {
  const SpellCase& spell = GetParam();
  EnterOwning(spell);
  EnemyAI& dummy = Dummy(kAhead);
  CastLog log(*this, spell.cast, dummy, spell.mark);
  CastAlone();
  WaitForCasts(log, 3);

  const size_t before = log.casts.size();
  // The pause begins half a second after the third cast and lasts 6 s, twice the cool-down, so a
  // count that ran on would show as an extra cast.
  Wait(0.5f);
  manager().OnPauseClick_NoPopUp(true);
  Wait(2 * kCooldown);
  EXPECT_THAT(log.casts, SizeIs(before));
  manager().OnPauseClick_NoPopUp(false);
  // Five casts give four intervals, and the third has the pause inside it. Game time stands still
  // meanwhile, so that interval must keep the same limits as the others.
  WaitForCasts(log, 5);

  // A frame to see that the count is over, and one to cast; the pause counts for nothing.
  const float period = kCooldown + spell.report;
  for (const double between : log.Intervals()) {
    EXPECT_GE(between, period);
    EXPECT_LE(between, period + 0.05);
  }
  // A cast is judged by what is lost up to the next one, so the last cast in the log gets no
  // verdict.
  for (size_t i = 1; i < log.casts.size(); ++i) {
    const double taken = log.casts[i - 1].hpBefore - log.casts[i].hpBefore;
    EXPECT_GE(taken, spell.least) << "cast " << i;
    // The remainder is taken to the nearest multiple: a loss of 99.9999 with unit 10 gives
    // -0.0001, where fmod would give 9.9999 and fail.
    EXPECT_NEAR(std::remainder(taken, spell.unit), 0, 1e-3) << "cast " << i;
    EXPECT_TRUE(log.casts[i - 1].marked) << "cast " << i;
  }
}

TEST_P(LaterSpells, ACooldownCutToTheShortestNeitherHangsNorGrowsItsPool) {
  const SpellCase& spell = GetParam();
  EnterOwning(spell);
  EnemyAI& dummy = Dummy(kAhead);
  for (int pick = 0; pick < 20; ++pick) kLevelUpRules.Apply(std::string(spell.name) + "_Cooltime");
  // Makes sure that the picks have reached the floor; otherwise the limits below would be worked
  // out for the wrong cool-down.
  ASSERT_FLOAT_EQ(FindCard(std::string(spell.name) + "_Cooltime")->Value(), Caster::kShortestCoolDown);
  CastLog log(*this, spell.cast, dummy);
  CastAlone();
  Wait(6);
  // Copies waiting and copies in play together are the pool's stock. The split changes from moment
  // to moment, but the sum must stay the same through the next six seconds.
  const size_t made = Pool::Of(spell.cast).waiting().size() + InPlay(spell.cast).size();
  Wait(6);
  // No faster than the shortest cool-down, and no slower than it, the report and a frame allow.
  constexpr float kShortest = Caster::kShortestCoolDown;
  // Twelve seconds hold 12 / kShortest gaps, and there is one cast more than gaps. The lower limit
  // counts ten seconds only, which leaves two for the start.
  EXPECT_LE(log.casts.size(), static_cast<size_t>(12 / kShortest) + 1);
  EXPECT_GE(log.casts.size(), static_cast<size_t>(10 / (kShortest + spell.report + 0.0125f)));
  EXPECT_EQ(Pool::Of(spell.cast).waiting().size() + InPlay(spell.cast).size(), made);
  EXPECT_LT(dummy.CurHp, 1e9);
}

// The spell's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores and must differ from row to row.
INSTANTIATE_TEST_SUITE_P(, LaterSpells, testing::ValuesIn(kSpellCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LaterSpell = StageTest;

TEST_F(LaterSpell, TheShadowBeamPointsAtTheNearestEnemyAndNothingBeyondItsWindowIsHurt) {
  Data record = Regular();
  record.ShadowBeam_Purchase = true;
  record.ShadowBeam_CoolTime = 1;
  Enter(1, record);
  // This one is 3 away on the x axis and the other 4 away behind her, so a beam aimed at the
  // nearest has a forward x of 1.
  EnemyAI& near = Dummy({3, 0});
  EnemyAI& aside = Dummy({0, -4});
  manager().TurnOnMagic();
  CasterOf(Spell::MagicBall)->SetEnabled(false);
  ASSERT_TRUE(WaitUntil([] { return !StageTest::InPlay(Kind::PlayerShadowBeam).empty(); }, 3));
  const Object& beam = *InPlay(Kind::PlayerShadowBeam).front();
  EXPECT_NEAR(beam.forward().x, 1, 1e-4);
  Wait(0.8f);
  EXPECT_LT(near.CurHp, 1e9);
  EXPECT_EQ(aside.CurHp, 1e9);
}

TEST_F(LaterSpell, TheLightCleaveStripsRevivalsFromTheUndeadInsteadOfHurtingThem) {
  Data record = Regular();
  record.LightCleave_Purchase = true;
  record.LightCleave_Cooltime = 2;
  record.LightCleave_UndeadCount = 3;
  Enter(4, record);
  EnemyAI& skeleton = Spawn(Kind::Skeleton, kAhead, 1000);
  skeleton.restructCount = 1;
  // It must neither walk out of the blade's reach nor wear her down while two cleaves are awaited.
  skeleton.nav->speed = 0;
  skeleton.Damage = 0;
  manager().TurnOnMagic();
  CasterOf(Spell::MagicBall)->SetEnabled(false);
  ASSERT_TRUE(WaitUntil([&] { return skeleton.restructCount < 1; }, 3));
  // One revival less the three that a cleave strips: the count goes below zero and is not held
  // there.
  EXPECT_EQ(skeleton.restructCount, -2);
  EXPECT_EQ(skeleton.CurHp, 1000);
  EXPECT_TRUE(Shows("-3 Revival"));
  // With no revival left, the next cleave takes its ordinary 50 from the 1000.
  ASSERT_TRUE(WaitUntil([&] { return skeleton.CurHp < 1000; }, 4));
  EXPECT_EQ(skeleton.CurHp, 950);
}

TEST_F(LaterSpell, TheStormWallHurtsWhatStandsInItAndNothingBesideOrBeyond) {
  Data record = Regular();
  record.StormWall_Purchase = true;
  record.StormWall_CoolTime = 1;
  Enter(1, record);
  EnemyAI &front = Dummy({0, 2.5f}), &far = Dummy({0, 6}), &beside = Dummy({-2, -2}), &beyond = Dummy({0, 8});
  manager().TurnOnMagic();
  CasterOf(Spell::MagicBall)->SetEnabled(false);
  // A moment at which the wall already stands but has not yet hurt, so its arrival and its damage
  // are seen apart.
  Wait(1.45f);
  ASSERT_THAT(InPlay(Kind::PlayerStormWall), SizeIs(1));
  EXPECT_EQ(front.CurHp, 1e9);
  Wait(4);
  EXPECT_LT(front.CurHp, 1e9);
  EXPECT_LT(far.CurHp, 1e9);
  EXPECT_EQ(beside.CurHp, 1e9);
  EXPECT_EQ(beyond.CurHp, 1e9);
}

// The blade turns away from her forward side and goes round once; whatever stands in its way is cut, the
// first pose and the tip included.
TEST_F(LaterSpell, TheBloodSmashSkipsNoEnemyInItsSweep) {
  Data record = Regular();
  record.BloodSmash_Purchase = true;
  record.Bloodsmash_CoolTime = 3;
  Enter(1, record);
  std::vector<std::pair<float, EnemyAI*>> around;
  // Eleven dummies, 30 degrees apart, on a ring of 3.2. Bearing 0 is straight ahead at (0, 3.2),
  // and -90 is at (-3.2, 0), on her left.
  for (float bearing = 0; bearing >= -300; bearing -= 30) {
    const float turn = glm::radians(bearing);
    around.emplace_back(bearing, &Dummy(3.2f * Vec2(std::sin(turn), std::cos(turn))));
  }
  around.emplace_back(0.f, &Dummy({0, 1.4f}));
  manager().TurnOnMagic();
  CasterOf(Spell::MagicBall)->SetEnabled(false);
  ASSERT_TRUE(WaitUntil([] { return !StageTest::InPlay(Kind::BloodSmash).empty(); }, 15));
  Wait(BloodSmash::kDone + 0.2f);
  for (const auto& [bearing, dummy] : around) EXPECT_LT(dummy->CurHp, 1e9) << "at " << bearing << " degrees";
}

// The scene decides whether the missile flies, and of which kind; none of the six stages has it.
class Missiles : public StageTest {
 protected:
  Cast_TrackingMissile& Arm(std::string element, std::string size, float damage) {
    // Entering anew for each call keeps one row's caster and dummies out of the next; references
    // from an earlier call are dead after it.
    Enter();
    auto& caster = ThePlayer().Add<Cast_TrackingMissile>();
    caster.MagicType = std::move(element);
    caster.Magicstr = std::move(size);
    caster.damage = damage;
    caster.Magic_CoolTime = 1;
    return caster;
  }
};

TEST_F(Missiles, SmallOnesStrikeWithTheirDamageRoundedAndLargeOnesBurst) {
  // Halves round to the even number, so 2.5 takes 2 and 3.5 takes 4.
  const struct {
    const char* size;
    float damage;
    double perMissile;
  } cases[] = {{"Tiny", 2.5f, 2}, {"Small", 3.5f, 4}, {"Normal", 3, 3}, {"Mega", 3, 3}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.size);
    Arm("Fire", row.size, row.damage);
    EnemyAI &dummy = Dummy({0, 4}), &neighbour = Dummy({1.2f, 4});
    CastLog log(*this, *MissileKind("Fire", row.size), dummy);
    ASSERT_TRUE(WaitUntil([&] { return log.casts.size() >= 4; }, 6));
    // By the fourth cast at most three missiles can have struck, and at least two must have: for
    // Tiny the loss is 4 or 6.
    EXPECT_GE(log.casts[3].hpBefore, 1e9 - 3 * row.perMissile);
    EXPECT_LT(log.casts[3].hpBefore, 1e9 - row.perMissile);
    EXPECT_NEAR(std::remainder(1e9 - log.casts[3].hpBefore, row.perMissile), 0, 1e-3);
    EXPECT_EQ(neighbour.CurHp < 1e9, Bursts(row.size));
  }
}

TEST_F(Missiles, OneThatFindsNothingNearFallsAwayAfterTwoSeconds) {
  Cast_TrackingMissile& caster = Arm("Water", "Small", 5);
  // A full count throws the first missile at once, and the next is 10 s away, so the one in play
  // is the same throughout.
  caster.Magic_CoolTime = caster.Magic_CurTime = 10;
  EnemyAI& far = Dummy({0, 12});
  Wait(1.9f);
  EXPECT_THAT(InPlay(Kind::TM_WaterSmall), SizeIs(1));
  Wait(0.3f);
  EXPECT_THAT(InPlay(Kind::TM_WaterSmall), testing::IsEmpty());
  EXPECT_EQ(far.CurHp, 1e9);
}

TEST_F(Missiles, APairOffTheListsThrowsNothing) {
  Arm("Mud", "Tiny", 5);
  Wait(3);
  // Going through the whole catalogue also catches a fallback to some other missile.
  for (const KindInfo& info : kCatalogue) {
    if (info.kindName.starts_with("TM_")) {
      EXPECT_THAT(InPlay(info.kind), testing::IsEmpty()) << info.kindName;
    }
  }
}

}  // namespace
}  // namespace sb
