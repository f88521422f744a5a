// The designer's sheet. The numbers inside a term are only part of its key; the steps are what the run uses.
#include "game/progression/cards.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/arcane_charge_blast.h"
#include "game/run/spells/beam_and_wall.h"
#include "game/run/spells/cleave_and_smash.h"
#include "game/run/spells/earth_spike.h"
#include "game/run/spells/magic_ball.h"
#include "game/run/spells/orbit_sphere.h"
#include "game/run/spells/stone_shield.h"
#include "game/run/spells/strike_fire_sphere.h"
#include "game/run/spells/strike_thunder.h"

namespace sb {
namespace {

// Adds the amount, so a reduction is written as a negative one: Plus(-0.5f) takes 6 to 5.5.
constexpr CardStep Plus(float amount, std::string_view term) { return {CardStep::Op::Plus, amount, term}; }
// Multiplies what the number is now, not what the run began with, so repeats compound: Times(1.5f)
// taken twice turns 20 into 30 and then 45.
constexpr CardStep Times(float amount, std::string_view term) { return {CardStep::Op::Times, amount, term}; }
// For a card whose stat knows its own step.
constexpr CardStep Told(std::string_view term) { return Plus(0, term); }
// A limit is a mark that Card::AtLimit tests, and a value equal to it already counts as reached.
// It clamps nothing, so a step may carry the number past it.
constexpr CardLimit DownTo(float value) { return {CardLimit::Side::Floor, value}; }
constexpr CardLimit UpTo(float value) { return {CardLimit::Side::Ceiling, value}; }

// Finds the live component that owns a stat. It is looked up again at each read or change, so the
// table can be built before there is a player and holds no reference to one.
template <class Owner>
Owner& Holder(const Suit& suit) {
  // This also holds when Owner is Caster itself, which is how the shared Magic_CoolTime field
  // finds the caster of the card's own spell.
  if constexpr (std::is_base_of_v<Caster, Owner>) {
    // The suit must name a spell, and that spell's caster must really be an Owner, since neither
    // the dereference nor the cast is checked. So a basic card can't use a caster's field, and a
    // card's suit and field must belong together.
    return static_cast<Owner&>(*CasterOf(*suit.spell));
  } else {
    // The player's own components, such as PlayerCtrl and DirectionalMove, don't depend on the
    // suit.
    return ThePlayer<Owner>();
  }
}

// A field that takes the card's step, in single precision.
template <class Owner, class Number>
RunStat Of(Number Owner::*field) {
  // Reads widen to double, so that fields of different number types share one RunStat and compare
  // alike in Card::Spent and Card::AtLimit.
  return {[field](const Suit& suit) { return static_cast<double>(Holder<Owner>(suit).*field); },
          [field](const Suit& suit, const CardStep& step) {
            Number& value = Holder<Owner>(suit).*field;
            // The old value is copied out first, so the sum or product is worked out in float
            // whatever type the field has.
            const auto old = static_cast<float>(value);
            // The cast back drops any fraction if the field is a whole number: 3 times 1.5 would
            // be stored as 4. Counts are therefore given whole steps with Plus.
            value =
                static_cast<Number>(step.op == CardStep::Op::Plus ? old + step.amount : old * step.amount);
          }};
}

// A wait: a step that would take it below the shortest cool-down leaves it there.
template <class Owner>
RunStat Wait(float Owner::*field) {
  // Starts from the plain field stat and wraps its change, so reading and stepping stay the same
  // as for any other field.
  RunStat stat = Of(field);
  // The old function is moved into the capture before the new one is assigned over it, so the
  // wrapper owns the step it calls.
  stat.change = [field, change = std::move(stat.change)](const Suit& suit, const CardStep& step) {
    change(suit, step);
    float& value = Holder<Owner>(suit).*field;
    // Clamped after the step, because a negative Plus can overshoot by any amount. The field then
    // holds exactly the shortest cool-down, which the test in Card::Spent needs.
    value = std::max(value, Caster::kShortestCoolDown);
  };
  // With this floor the card counts as spent once the wait reaches it, so CardRules::Apply skips
  // it and DrawCards no longer draws it. Without it the card would still be offered and change
  // nothing.
  stat.least = Caster::kShortestCoolDown;
  return stat;
}

// A field that the card shows, while an operation on the player's vitals does the work.
template <class Owner, class Number, class Operation>
RunStat Of(Number Owner::*field, Operation operation) {
  // The step is ignored here, so changing the boon's amount has no effect on such a card; the
  // operation decides how much. The field may belong to another component than PlayerCtrl, as the
  // move speed does.
  return {[field](const Suit& suit) { return static_cast<double>(Holder<Owner>(suit).*field); },
          [operation](const Suit&, const CardStep&) { std::invoke(operation, ThePlayer<PlayerCtrl>()); }};
}

// An orbit card makes the set of spheres afresh with the new value.
RunStat Reforming(RunStat stat) {
  // The flag goes up only after the inner change has written the new value, so whatever reacts to
  // it finds the new number.
  stat.change = [change = std::move(stat.change)](const Suit& suit, const CardStep& step) {
    change(suit, step);
    ThePlayer<Cast_OrbitSphere>().isChangeValue = true;
  };
  // Only the change is replaced. The floor that Wait sets is kept, so the order
  // Reforming(Wait(...)) still lets the reform time count as spent.
  return stat;
}

// Heals by the stone shield's share of her maximum, never past it.
RunStat ShieldHeal() {
  // The value shown is the share, which taking the card leaves as it was, so the card doesn't use
  // itself up.
  return {[](const Suit&) { return static_cast<double>(ThePlayer<Cast_EarthShield>().Heal); },
          [](const Suit&, const CardStep&) {
            PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
            // The share is of the maximum, not of what is missing: at 180 of 200 with a share of
            // 0.25, this gives 180 + 50 = 230, which is then cut to 200.
            const double healed =
                vitals.PlayerCurHP() + vitals.PlayerMaxHP * ThePlayer<Cast_EarthShield>().Heal;
            vitals.SetPlayerCurHP(std::min(healed, vitals.PlayerMaxHP));
          }};
}

using GM = GameManager;

// clang-format off
constexpr Suit kBasics {std::nullopt,             "기본",            Rgb(255,  78, 102)};
// The infoTerm stays empty here and for the basics, and the boons of both suits have no boosted
// step either.
constexpr Suit kBall   {Spell::MagicBall,         "매직볼",          Rgb(236, 182,   0)};
constexpr Suit kSpike  {Spell::EarthSpike,        "어스 스파이크",   Rgb(  9, 236,   0), "EarthSpikeInfo_Ingame"};
constexpr Suit kArcane {Spell::ArcaneChargeBlast, "비전 폭발",       Rgb(234,  64, 255), "비전 폭발 설명"};
constexpr Suit kMeteor {Spell::StrikeFireSphere,  "운석 낙하",       Rgb(236,  91,   0), "운석 낙하 설명"};
constexpr Suit kThunder{Spell::StrikeThunder,     "번개 타격",       Rgb( 32,  66, 248), "번개타격 설명"};
constexpr Suit kOrbit  {Spell::OrbitSphere,       "위성",            Rgb(  0, 168, 255), "위성 설명"};
constexpr Suit kShield {Spell::StoneShield,       "바위 방어막",     Rgb(195, 153,  93), "바위 방어막 설명"};
constexpr Suit kBeam   {Spell::ShadowBeam,        "암흑 광선",       Rgb(161, 136, 255), "암흑광선 설명"};
constexpr Suit kStorm  {Spell::StormWall,         "소용돌이",        Rgb(  0, 242, 255), "태풍 설명"};
constexpr Suit kCleave {Spell::LightCleave,       "빛 가르기",       Rgb(222, 222, 112), "빛 가르기 설명"};
constexpr Suit kSmash  {Spell::BloodSmash,        "BloodSmashTitle", Rgb(217,  46,  26), "BloodSmashInfo"};

//                            icon                plain                                   boosted                                limit
constexpr Boon kHeal         {"stat_heal",        Told("체력 20 회복")};
// With Told the amount is 0 and means nothing, but the term must be there: CardRules::Apply takes
// a step without a term as no step at all and leaves the card out.
constexpr Boon kRegeneration {"stat_regen",       Told("체력 재생 1.1배")};
constexpr Boon kMaxHp        {"stat_max_hp",      Told("최대 체력 1.2배")};
// The empty braces leave the boosted step without a term, so under boosted rules this card does
// nothing and has no caption.
constexpr Boon kMoveSpeed    {"stat_move_speed",  Told("이동 속도 1.05배"),               {},                                    UpTo(DirectionalMove::kTopSpeed)};
// The chance is counted in percent here, so 99 becomes 100 and is then at its limit. Rules with
// capsCriticalChance refuse the card from there on.
constexpr Boon kCritChance   {"stat_crit_chance", Plus(1, "치명타 확율 +1프로"),          {},                                    UpTo(100)};
constexpr Boon kCritDamage   {"stat_crit_damage", Times(1.2f, "치명타 피해 배율 1.2배")};
// The step only adds the ball. The loss of damage that the term tells of comes from
// CardRules::Apply, and only under rules with extraBallsWeaken.
constexpr Boon kExtraBall    {"stat_count",       Plus(1, "연사 +1 공격력 0.8배")};
constexpr Boon kBounce       {"stat_bounce",      Plus(1, "튕기기 +1 공격력 0.8배")};
// The rules for scrolls and for both confirmed panels put -0.05 in place of this amount, so a
// change here reaches only the panels without their own.
constexpr Boon kBallCooldown {"stat_cooldown",    Plus(-0.02f, "시전시간 -0.02초")};
constexpr Boon kBallDamage   {"stat_damage",      Times(1.5f, "공격력 1.5배")};
constexpr Boon kBallSpeed    {"stat_speed",       Times(1.05f, "비행속도 1.05배")};
// Shared by the damage cards of the spells other than the magic ball: 20 becomes 30 with the plain
// step and 40 with the boosted one.
constexpr Boon kDamage       {"stat_damage",      Times(1.5f, "공격력 1.5배"),            Times(2, "공격력 2배")};
// Two separate bounds apply: AtLimit is true from 5 downwards, while the wait itself goes on
// shrinking until the shortest cool-down that Wait sets.
constexpr Boon kCooldown     {"stat_cooldown",    Plus(-0.5f, "시전시간 -0.5초"),         Plus(-1, "시전시간 -1초"),             DownTo(5)};
// Both steps multiply by 1.1, but the two cards that use this boon have 1.05 in kScrollRules. A
// size of 2 thus becomes 2.1 on a plain scroll and 2.2 elsewhere.
constexpr Boon kSize         {"stat_size",        Times(1.1f, "크기 1.05배"),             Times(1.1f, "크기 1.1배")};
constexpr Boon kRange        {"stat_radius",      Times(1.05f, "범위 1.05배"),            Times(1.1f, "범위 1.1배")};
constexpr Boon kBlastRange   {"stat_radius",      Times(1.05f, "폭발 범위 1.05배"),       Times(1.1f, "폭발 범위 1.1배")};
constexpr Boon kDuration     {"stat_duration",    Plus(0.2f, "지속시간 +0.2초"),          Plus(0.4f, "지속시간 +0.4초")};
constexpr Boon kBlasts       {"stat_count",       Plus(1, "폭발횟수 +1번"),               Plus(2, "폭발횟수 +2번")};
constexpr Boon kMeteors      {"stat_count",       Plus(2, "운석 개수 +2개"),              Plus(4, "운석 개수 +4개")};
constexpr Boon kBolts        {"stat_count",       Plus(2, "번개 개수 +2개"),              Plus(4, "번개 개수 +4개")};
constexpr Boon kSpheres      {"stat_count",       Plus(1, "위성 개수 +1개"),              Plus(2, "위성 개수 +2개")};
constexpr Boon kReformTime   {"stat_cooldown",    Plus(-0.5f, "생성 시간 -0.5초"),        Plus(-1, "생성 시간 -1초"),            DownTo(5)};
constexpr Boon kOrbitSpeed   {"stat_speed",       Times(1.1f, "회전 속도 1.1배"),         Times(1.2f, "회전 속도 1.2배")};
constexpr Boon kShieldWait   {"stat_cooldown",    Plus(-1, "시전시간 -0.5초"),            Plus(-1, "시전시간 -1초"),             DownTo(15)};
// Takes its steps from kDuration, so a change there reaches the shield as well. The ceiling
// doesn't cut the sum: 4.8 with the boosted 0.4 becomes 5.2, and only then is the card at its
// limit.
constexpr Boon kShieldTime   {"stat_duration",    kDuration.plain,                        kDuration.boosted,                     UpTo(5)};
// Both steps carry the same term, since ShieldHeal ignores them. The boosted one can't be left
// out, or the card would do nothing on a boosted scroll.
constexpr Boon kShieldHeal   {"stat_heal",        Told("StoneShieldHeal_Ingame"),         Told("StoneShieldHeal_Ingame")};
constexpr Boon kStun         {"stat_stun",        Plus(0.2f, "기절 지속시간 +0.2초"),     Plus(0.4f, "기절 지속시간 +0.4초")};
// The term speaks of a minus, but the field is counted upwards, by 1 or 2.
constexpr Boon kUndead       {"stat_undead",      Plus(1, "언데드 부활 횟수 -1"),         Plus(2, "언데드 부활 횟수 -2")};
// The chance is held as a share of 1, unlike the critical chance: 0.1 becomes 0.12, and the
// ".percent" parameter multiplies that by 100 to give 12.
constexpr Boon kBleedChance  {"stat_bleed",       Plus(0.02f, "출혈 확률 +2"),            Plus(0.04f, "출혈 확률 +4")};
constexpr Boon kBleedTime    {"stat_duration",    Plus(0.2f, "출혈 지속시간 +0.2초"),     Plus(0.4f, "출혈 지속시간 +0.4초")};
constexpr Boon kBleedDamage  {"stat_bleed",       Plus(0.02f, "출혈 데미지 +2"),          Plus(0.04f, "출혈 데미지 +4%")};

// The names are keys: FindCard takes the first match, CardRules compares them for its special
// cases and prefixes, and translations use them after "Run.". Renaming a card means changing all
// of these. Each spell given to SuitOf needs at least one row, and CardsOf keeps the order of the
// rows.
const Card kCards[] = {
    {"HealHp",         kBasics, Of(&PlayerCtrl::PlayerMaxHP, &PlayerCtrl::HealHP),                 kHeal},
    {"HpGeneration",   kBasics, Of(&PlayerCtrl::GenerationHP, &PlayerCtrl::IncreaseGenerationHP),  kRegeneration, "현재 : 체력재생율_인게임",      &GM::regenerationlevel},
    {"MaxHp",          kBasics, Of(&PlayerCtrl::PlayerMaxHP, &PlayerCtrl::MoreMaxHP),              kMaxHp,        "현재 : 체력_인게임",            &GM::maxhplevel},
    {"CriticalChance", kBasics, Of(&PlayerCtrl::Critical_Chance),                                  kCritChance,   "현재 : 치명타율_인게임",        &GM::criticalchancelevel},
    {"CriticalDamage", kBasics, Of(&PlayerCtrl::Critical_Damage),                                  kCritDamage,   "현재 : 치명타 피해배율_인게임", &GM::criticaldamagelevel},
    {"MoveSpeed",      kBasics, Of(&DirectionalMove::speedOrigin, &PlayerCtrl::IncreaseMoveSpeed), kMoveSpeed,    "현재 : 이동 속도_인게임",       &GM::movespeedlevel},

    {"MagicBall_Add",      kBall, Of(&Cast_MagicBall::MaxballCount), kExtraBall,    "현재 : 추가 발사 공격력",       &GM::magicball_countlevel},
    {"MagicBall_Cooltime", kBall, Wait(&Caster::Magic_CoolTime),     kBallCooldown, "현재 : 매직볼 쿨타임_인게임",   &GM::magicball_cooltimelevel},
    {"MagicBall_Damage",   kBall, Of(&Cast_MagicBall::damage),       kBallDamage,   "현재 : 매직볼 공격력_인게임",   &GM::magicball_damagelevel},
    {"MagicBall_Reflect",  kBall, Of(&Cast_MagicBall::reflectMax),   kBounce,       "현재 : 매직볼 튕기기_인게임",   &GM::magicball_reflectlevel},
    {"MagicBall_Speed",    kBall, Of(&Cast_MagicBall::speed),        kBallSpeed,    "현재 : 매직볼 비행속도_인게임", &GM::magicball_speedlevel},

    {"EarthSpike_Cooltime",         kSpike,   Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 어스 스파이크 쿨타임_인게임"},
    {"EarthSpike_Damage",           kSpike,   Of(&Cast_EarthSpike::damage),                  kDamage,      "현재 : 어스 스파이크 공격력_인게임"},
    {"EarthSpike_Size",             kSpike,   Of(&Cast_EarthSpike::size),                    kSize,        "현재 : 어스 스파이크 크기_인게임"},

    {"ArcaneChargeBlast_Cooltime",  kArcane,  Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 비전폭발 쿨타임_인게임"},
    {"ArcaneChargeBlast_Damage",    kArcane,  Of(&Cast_ArcaneChargeBlast::damage),           kDamage,      "ArcanBlastDamage_Ingame"},
    {"ArcaneChargeBlast_Range",     kArcane,  Of(&Cast_ArcaneChargeBlast::size),             kBlastRange,  "현재 : 비전 폭발 범위_인게임"},
    {"ArcaneChargeBlast_Count",     kArcane,  Of(&Cast_ArcaneChargeBlast::count),            kBlasts,      "현재 : 비전폭발 폭발회수_인게임"},

    {"StrikeFireSphere_Cooltime",   kMeteor,  Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 운석낙하 시전시간_인게임"},
    {"StrikeFireSphere_Count",      kMeteor,  Of(&Cast_StrikeSphereBlast::makeSphere),       kMeteors,     "현재 : 운석낙하 운석개수_인게임"},
    {"StrikeFireSphere_Damage",     kMeteor,  Of(&Cast_StrikeSphereBlast::damage),           kDamage,      "현재 : 운석낙하 공격력_인게임"},
    {"StrikeFireSphere_Size",       kMeteor,  Of(&Cast_StrikeSphereBlast::size),             kRange,       "현재 : 운석낙하 범위_인게임"},

    {"StrikeThunder_Cooltime",      kThunder, Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 번개타격 쿨타임_인게임"},
    {"StrikeThunder_Count",         kThunder, Of(&Cast_LightningPillarBlast::makeLightning), kBolts,       "현재 : 번개타격 개수_인게임"},
    {"StrikeThunder_Damage",        kThunder, Of(&Cast_LightningPillarBlast::damage),        kDamage,      "현재 : 번개타격 공격력_인게임"},

    {"OrbitSphere_Count",           kOrbit,   Reforming(Of(&Cast_OrbitSphere::MaxSphere)),   kSpheres,     "현재 : 위성 개수_인게임"},
    {"OrbitSphere_Damage",          kOrbit,   Reforming(Of(&Cast_OrbitSphere::damage)),      kDamage,      "현재 : 위성 공격력_인게임"},
    {"OrbitSphere_Range",           kOrbit,   Reforming(Of(&Cast_OrbitSphere::radius)),      kRange,       "현재 : 위성 범위_인게임"},
    {"OrbitSphere_Size",            kOrbit,   Reforming(Wait(&Cast_OrbitSphere::MakeTime)),  kReformTime,  "현재 : 위성 크기_인게임"},
    {"OrbitSphere_Speed",           kOrbit,   Reforming(Of(&Cast_OrbitSphere::speed)),       kOrbitSpeed,  "현재 : 위성 회전속도_인게임"},

    {"StoneShield_Cooltime",        kShield,  Wait(&Caster::Magic_CoolTime),                 kShieldWait,  "현재 : 바위방어막 시전시간_인게임"},
    {"StoneShield_Duration",        kShield,  Of(&Cast_EarthShield::duration),               kShieldTime,  "현재 : 바위방어막 지속시간_인게임"},
    {"StoneShield_FullHP",          kShield,  ShieldHeal(),                                  kShieldHeal},

    {"ShadowBeam_Damage",           kBeam,    Of(&Cast_PlayerShadowBeam::damage),            kDamage,      "현재 : 암흑광선 공격력_인게임"},
    {"ShadowBeam_DurationStun",     kBeam,    Of(&Cast_PlayerShadowBeam::durationStun),      kStun,        "현재 : 암흑광선 기절지속시간_인게임"},
    {"ShadowBeam_Cooltime",         kBeam,    Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 암흑광선 시전시간_인게임"},

    {"StormWall_Damage",            kStorm,   Of(&Cast_PlayerStormWall::damage),             kDamage,      "현재 : 태풍 공격력_인게임"},
    {"StormWall_Duration",          kStorm,   Of(&Cast_PlayerStormWall::duration),           kDuration,    "현재 : 태풍 지속시간_인게임"},
    {"StormWall_Size",              kStorm,   Of(&Cast_PlayerStormWall::size),               kRange,       "현재 : 태풍 범위_인게임"},
    {"StormWall_Cooltime",          kStorm,   Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 태풍 시전시간_인게임"},

    {"LightCleave_Damage",          kCleave,  Of(&Cast_LightCleave::damage),                 kDamage,      "현재 : 빛가르기 공격력_인게임"},
    {"LightCleave_Count",           kCleave,  Of(&Cast_LightCleave::count),                  kUndead,      "현재 : 빛가르기 언데드 부활회수 감소_인게임"},
    {"LightCleave_Size",            kCleave,  Of(&Cast_LightCleave::size),                   kSize,        "현재 : 빛가르기 크기_인게임"},
    {"LightCleave_Cooltime",        kCleave,  Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 빛가르기 시전시간_인게임"},

    {"BloodSmash_Damage",           kSmash,   Of(&Cast_BloodSmash::Damage),                  kDamage,      "현재 : 블러드스매쉬 공격력_인게임"},
    {"BloodSmash_Cooltime",         kSmash,   Wait(&Caster::Magic_CoolTime),                 kCooldown,    "현재 : 블러드스매쉬 시전시간_인게임"},
    {"BloodSmash_BloodingRate",     kSmash,   Of(&Cast_BloodSmash::bloodingRate),            kBleedChance, "현재 : 블러드스매쉬 출혈확률_인게임"},
    {"BloodSmash_BloodingDuration", kSmash,   Of(&Cast_BloodSmash::bloodingDuration),        kBleedTime,   "현재 : 블러드스매쉬 출혈지속시간_인게임"},
    {"BloodSmash_BloodingDamage",   kSmash,   Of(&Cast_BloodSmash::bloodingDamage),          kBleedDamage, "현재 : 블러드스매쉬 출혈 데미지_인게임"},
};
// clang-format on

}  // namespace

// Cards are passed around as pointers into this array, which stay valid because it is never
// resized or copied.
std::span<const Card> AllCards() { return kCards; }

// A critical chance at its limit is refused before the counter, so such a pick is not counted.
const CardRules kLevelUpRules{.countsPicks = true, .capsCriticalChance = true, .extraBallsWeaken = true};
// Changes the run just as a level-up does, but leaves the pick counters alone.
const CardRules kBonusRules{.capsCriticalChance = true, .extraBallsWeaken = true};
// An own amount keeps the operation of the table's step, so 1.05 multiplies a size while -0.05 is
// added to a wait. The prefix stops both critical cards from taking effect.
const CardRules kScrollRules{.amounts = {{"EarthSpike_Size", 1.05f},
                                         {"LightCleave_Size", 1.05f},
                                         {"StoneShield_Cooltime", -0.5f},
                                         {"MagicBall_Cooltime", -0.05f}},
                             .ignores = "Critical"};
// Has no amounts of its own, since StepOf would put them over the boosted ones as well. Cards of
// the basics and the magic ball do nothing here.
const CardRules kBoostedScrollRules{.boosted = true};
// The prefix covers all five cards of that spell. Only Apply looks at it; Caption still describes
// them.
const CardRules kConfirmedLevelUpRules{.extraBallsWeaken = true,
                                       .shieldHealsFully = true,
                                       .amounts = {{"MagicBall_Cooltime", -0.05f}},
                                       .ignores = "BloodSmash"};
// Differs from the confirmed level-up only in that extra balls and bounces cost no damage.
const CardRules kConfirmedScrollRules{
    .shieldHealsFully = true, .amounts = {{"MagicBall_Cooltime", -0.05f}}, .ignores = "BloodSmash"};

}  // namespace sb
