/*
 * Carries an enemy from its birth out of the pool to its return. Each frame the update runs in a
 * fixed order: stun, chase, death, the wait of the fallen, then the checks that need a live
 * object, with bleeding last. The fall is decided there, once `CurHp` is spent, and brings the
 * drops and the kill count. A shared count of the living follows `dead`, `boss` and the object's
 * activity, so a change to one of these needs a recount.
 */
#include "game/enemies/enemy_ai.h"

#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/run/game_manager.h"
#include "game/run/player_hit.h"
#include "platform/services/audio_source.h"
#include "platform/world/random.h"
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr float kAttackStop = 1.5f, kLyingDead = 1.5f, kInvulnerable = 0.2f, kBleedingTick = 0.4f;
constexpr float kFarthest = 30;

bool IsReviver(Kind kind) { return kind == Kind::Skeleton || kind == Kind::SkeletonGiant; }

bool IsStageBoss(Kind kind) {
  return kind == Kind::ScorpionKing || kind == Kind::SunfloraPixie || kind == Kind::SnakeNaga ||
         kind == Kind::Wraith || kind == Kind::Death;
}
// These are moved near the player when lost instead of being pooled. The two added here still
// count as kills, which stage bosses do not.
bool IsBoss(Kind kind) { return IsStageBoss(kind) || kind == Kind::DeathMage || kind == Kind::NightMare; }

void CountKill() {
  Data& data = Database::data;
  const float kills = ++TheController<GameManager>().kill;
  data.TotalKill = std::max(data.TotalKill, static_cast<int>(kills));
  if (data.Stage == kEndlessStage) ++data.CumulativeKill;
}

// The highest roll that gives each drop.
struct DropOdds {
  int soul, coin, gem;
};

// Each limit includes the ones before it: with 30, 40, 50 a roll of 35 gives a coin and 55
// nothing. In the special stage just the one named kind has a limit above 0.
DropOdds OddsHere(std::string_view specialType) {
  if (SceneStage() == kFinalStage) return {20, 40, 50};
  if (SceneStage() == kEndlessStage) return {0, 15, 30};
  if (SceneName() != "Stage_Special") return {30, 40, 50};
  return {specialType == "Soul" ? 30 : 0, specialType == "Gold" ? 30 : 0, specialType == "Gem" ? 30 : 0};
}

}  // namespace

void EnemyAI::OnCreate() {
  kind_ = KindOf(object()).value_or(Kind::Scorpling_Yellow);
  nav = object().Get<NavAgent>();
  anim = object().GetInChildren<Animator>();
  capsule = object().Get<Collider>();
  Player = ThePlayer();
  CurHp = MaxHp;
}

void EnemyAI::OnEnable() {
  running_ = false;
  ChaseStart();
  dead = nextStage = false;
  nav->acceleration = 4;
  Recount();
}

// A boss that waits out the player's death switches this off and stays on the field, so the count goes by
// the object's activity, not by this component's.
void EnemyAI::Recount() {
  const bool counts = object().active() && !dead && !boss && !IsHazard(kind_);
  // `counted_` remembers whether this enemy is in the total, so repeated calls cannot count it
  // twice.
  if (counts != std::exchange(counted_, counts)) living_ += counts ? 1 : -1;
}

void EnemyAI::MarkBoss(bool isBoss) {
  boss = isBoss;
  Recount();
}

void EnemyAI::OnDestroy() {
  if (std::exchange(counted_, false)) --living_;
}

// A stun or a wound must not pass to whoever is born from this object next.
void EnemyAI::OnDisable() {
  capsule->SetEnabled(true);
  if (std::exchange(dead, false)) CurHp = MaxHp;
  navMesh_Curtime = die_Curtime = 0;
  Recount();
  if (object().active()) return;
  stun = Blooding = false;
  stunTime = BloodingTime = BloodingMaxTime = 0;
  if (BloodEffect) BloodEffect->SetActive(false);
}

void EnemyAI::ChaseStart() {
  isChase = !IsHazard(kind_);
  if (isChase) anim->SetBool("Run", true);
}

void EnemyAI::OnUpdate() {
  const Vec3 position = object().position(), playerPosition = Player->position();
  if (position.y < -1) return DeadEnemy_Nocount();
  if (stun) WaitOutStun();
  Chase(playerPosition, kAttackStop);
  if (CurHp <= 0 && !dead) Die();
  if (dead) LieDead();
  // `LieDead` may just have sent the object back to its pool, so the rest must not run on it.
  if (!live()) return;
  if (Distance(position, playerPosition) > kFarthest) return DeadEnemy_Nocount();
  if (invin && (invinTime += Time::delta) > kInvulnerable) {
    invin = false;
    invinTime = 0;
  }
  if (Blooding && !dead) Bleed();
}

void EnemyAI::WaitOutStun() {
  stun = (stunTime += Time::delta) <= stunMaxTime;
  if (!stun) stunTime = 0;
  isChase = !stun && !dead;
  nav->SetEnabled(isChase);
}

// Whoever stops the agent also stops the run, so the run is set again only when the agent comes back on.
void EnemyAI::Chase(Vec3 playerPosition, float stopSeconds) {
  NavAgent& agent = *nav;
  // Setting `nextStage` back to false does not by itself restart the enemy, as `isChase` is
  // cleared here too.
  if (nextStage) {
    agent.SetEnabled(false);
    anim->SetBool("Run", false);
    isChase = false;
  } else if (isChase && agent.enabled()) {
    Face(playerPosition);
    agent.destination = playerPosition;
  } else if (isChase && (navMesh_Curtime += Time::delta) > stopSeconds) {
    agent.SetEnabled(true);
    navMesh_Curtime = 0;
  }
  if (agent.enabled() && !std::exchange(running_, true)) anim->SetBool("Run", true);
  running_ = agent.enabled();
}

// A crowd that follows the player would otherwise turn every member in every frame by nothing that shows.
void EnemyAI::Face(Vec3 point) {
  constexpr float kSameWay = 0.99985f;  // within a degree
  const Object& self = object();
  const Vec2 way = Normalized(OnGround(point - self.position()));
  if (glm::dot(way, OnGround(self.forward())) < kSameWay) object().LookAt(AtHeight(point, self.position().y));
}

// If `isChase` stayed set, `Chase` would switch the agent on again under the fallen body. The
// caller sets `dead` and recounts.
void EnemyAI::Collapse() {
  isChase = false;
  capsule->SetEnabled(false);
  nav->SetEnabled(false);
  anim->SetBool("Die", true);
  PlayOnce("enemy_die");
}

void EnemyAI::Die() {
  Collapse();
  // With 2 revivals left it falls three times, and only the third fall drops and counts. A
  // PoisonBomb counts without a drop, Pollen does neither, and a stage boss drops without being
  // counted.
  if (restructCount <= 0) {
    if (!IsHazard(kind_)) SpawnItem();
    if (kind_ != Kind::Pollen && !IsStageBoss(kind_)) CountKill();
  }
  dead = true;
  Recount();
}

void EnemyAI::LieDead() {
  if (BloodEffect && BloodEffect->activeSelf()) BloodEffect->SetActive(false);
  if ((die_Curtime += Time::delta) <= kLyingDead) return;
  die_Curtime = 0;
  if (kind_ == Kind::PoisonBomb) return;
  if (restructCount <= 0) return DeadEnemy();
  anim->SetBool("Restruct", true);
}

void EnemyAI::Restruct() {
  // An event that comes with no revivals left must change nothing, or the count would go below 0.
  if (restructCount <= 0) return;
  nav->SetEnabled(true);
  capsule->SetEnabled(true);
  dead = false;
  Recount();
  CurHp = MaxHp;
  --restructCount;
  die_Curtime = 0;
  anim->SetBool("Die", false);
  anim->SetBool("Restruct", false);
  ChaseStart();
}

// A wound of 1 second hurts at about 0.4 and 0.8 seconds. Health spent here is noticed in the next
// update, since the death check has already run in this one.
void EnemyAI::Bleed() {
  if ((BloodingTime += Time::delta) >= kBleedingTick) {
    CurHp -= BloodingDamage;
    TheController<GameManager>().ActiveDamageText(object(), BloodingDamage);
    BloodingTime = 0;
  }
  Blooding = (BloodingMaxTime += Time::delta) < BloodingDuration;
  if (!Blooding) BloodingTime = BloodingMaxTime = 0;
  if (BloodEffect) BloodEffect->SetActive(Blooding);
}

void EnemyAI::OnCollision(Object& other) { AttackPlayer(other); }

void EnemyAI::AttackPlayer(Object& player) { HitPlayer(player, Damage, kContactForm); }

void EnemyAI::SpawnItem() {
  const int roll = Chance().Percent();
  RespawnEnemy& director = TheController<RespawnEnemy>();
  const bool finalStage = SceneStage() == kFinalStage;
  // Tested before `summonBoss`, which silences the crowd's drops, or the boss would leave none. In
  // the final stage only a `DeathMage` stops the director, slows time and fells the crowd.
  if (boss) {
    if (!finalStage || kind_ == Kind::DeathMage) {
      director.SetEnabled(false);
      Time::scale = 0.2f;
      AllEnemyDie();
    }
    return BossDrop();
  }
  if (director.summonBoss) return;
  if (finalStage && IsStageBoss(kind_)) {
    BossDrop();
    return director.MarkFallen(kind_);
  }
  const DropOdds odds = OddsHere(Stage_Type);
  if (roll <= odds.soul) return SpawnManaBottle();
  if (roll <= odds.coin) return SpawnCoin();
  if (roll <= odds.gem) SpawnGem();
}

void EnemyAI::BossDrop() {
  ScatterBossDrop();
  if (SceneStage() == kFinalStage && kind_ != Kind::Death) return;
  GameManager& manager = TheController<GameManager>();
  manager.OffMagic();
  if (manager.EndBossPopUp) manager.EndBossPopUp->SetActive(true);
}

void EnemyAI::AllEnemyDie() {
  for (const Object* enemy : FindAllWithTag("Enemy")) {
    EnemyAI* ai = enemy->Get<EnemyAI>();
    if (!ai) continue;
    ai->CurHp = 0;
    // Makes this fall the last; otherwise the skeletons would rise again. Each enemy falls in its
    // own update, once that finds its health at 0.
    if (IsReviver(ai->kind_)) ai->restructCount = 0;
  }
}

void EnemyAI::DeadEnemy() {
  nav->SetEnabled(false);
  RespawnEnemy::ReturnEnemyType(object());
}

// A boss that went back to its pool alive would leave a run that cannot be won, and an enemy whose kill is
// already counted is no longer among the living.
void EnemyAI::DeadEnemy_Nocount() {
  // `killed()` is false for a boss lying down with revivals left, so that one is moved too.
  if (IsBoss(kind_) && !killed()) return MoveNearPlayer();
  if (!killed() && kind_ != Kind::Pollen) {
    RespawnEnemy& director = TheController<RespawnEnemy>();
    // Lowered first, because `SummonEnemy(1)` spawns nothing at the full total: 1000 goes to 999
    // and back to 1000. With no boss up that call does nothing, and a later batch can take the
    // place.
    --director.summon_count;
    director.SummonEnemy(1);
  }
  DeadEnemy();
}

void EnemyAI::MoveNearPlayer() { object().SetPosition(PointAroundPlayer(3)); }

bool IsHazard(Kind kind) { return kind == Kind::Pollen || kind == Kind::PoisonBomb; }

EnemyAI* NearestLivingEnemy(Vec3 from, const EnemyAI* except) {
  EnemyAI* nearest = nullptr;
  float least = INFINITY;
  for (const Object* enemy : TaggedNow("Enemy")) {
    const Vec3 offset = enemy->position() - from;
    const float squared = glm::dot(offset, offset);
    if (squared >= least) continue;
    // Health, not `dead`, decides: an enemy whose health is spent is passed over even before it
    // has fallen.
    if (EnemyAI* ai = enemy->Get<EnemyAI>(); ai && ai != except && ai->CurHp > 0) {
      nearest = ai;
      least = squared;
    }
  }
  return nearest;
}

Vec3 PointAroundPlayer(float clearance) {
  constexpr float kReach = 10;
  constexpr int kDraws = 64;
  Vec2 offset(0);
  // Clear of a square, not a circle: at a clearance of 6, (7, 0) passes and (5, 5) does not,
  // though it is farther away in a straight line.
  const auto clear = [&] { return std::max(std::abs(offset.x), std::abs(offset.y)) > clearance; };
  for (int draw = 0; draw < kDraws && !clear(); ++draw) {
    offset = Vec2{Chance().Float(-kReach, kReach), Chance().Float(-kReach, kReach)};
  }
  // If no draw was clear, the corner (10, 10) serves; a clearance of 10 or more ends there.
  return AtHeight(OnGround(ThePlayer().position()) + (clear() ? offset : Vec2(kReach)), 0);
}

}  // namespace sb
