// The frame that every stage boss shares. A boss is an enemy with `EnemyAI` and one of these beside it: the
// frame keeps the boss's hit-point bar, arms and re-arms its attack choice, fetches a boss that was left far
// behind, and, when the boss falls for good, records the first clear of its stage. Each kind says what it
// does differently.
#pragma once

#include "game/enemies/enemy_ai.h"
#include "platform/visual/model.h"

namespace sb {

class GameManager;
class RespawnEnemy;

class Boss : public Component {
 public:
  struct Habit {
    // The stage whose first clear the boss records while `Data::Stage` is at most it; 0 for none.
    int ownStage = 0;
    // Chooses attacks on a timer, whole seconds from `firstDelay` up to but not including `lastDelay`.
    bool armed = false;
    int firstDelay = 0, lastDelay = 0;
    // Re-arms after 20 s without an attack's end.
    bool timesOut = false;
    // Is fetched when more than 25 units from the player.
    bool fetched = false;
    // A king of a story stage, who comes back ashen in the final stage.
    bool returnsAshen = false;
  };

  // The habit of most kings of the story stages: an attack every 3 to 6 s, re-armed after a silence, fetched
  // when left behind, and back ashen in the final stage.
  static constexpr Habit StoryKing(int ownStage) {
    return {.ownStage = ownStage,
            .armed = true,
            .firstDelay = 3,
            .lastDelay = 7,
            .timesOut = true,
            .fetched = true,
            .returnsAshen = true};
  }

  Ref<GameManager> GM;
  Ref<Animator> anim;
  Ref<Object> player;
  // Seconds of play since the attack state was last re-armed.
  float curTime = 0;
  int randAttackTime = 0;
  int randAttack = 0;
  bool attack = false;
  Ref<sb::Model> Model;

  // Events of the boss's clips. A kind may re-arm more than the frame does.
  virtual void ResetAttack();
  void OffNaveMeshAgent();

 protected:
  explicit Boss(Habit habit) : habit_(habit) {}

  // A king's look for the scene, and his reach and blows back on, should he be summoned again in one scene.
  void OnEnable() override;
  // The first attack comes some seconds after he arrives.
  void OnStart() override;

  // The kind's own step, between the bar and the rest.
  virtual void KindStep() {}
  // Every frame of a boss that has not fallen for good.
  virtual void Live();
  // Whether it has fallen for good; revivers override it.
  virtual bool Fallen() const { return ai->dead; }
  // Every frame after the fall and the first clear: the kind switches off what else could hurt.
  virtual void LieFallen() {}
  // Draws `randAttack` and starts what it says, or nothing.
  virtual void ChooseAttack() {}

  // The trigger of one attack, with the boss standing still for it.
  void StartAttack(Symbol trigger);
  // A summon attack waits while as many enemies live as the stage allows.
  bool RoomToSummon() const;

  Ref<EnemyAI> ai;
  Ref<RespawnEnemy> director;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void ShowHitPoints();
  void HoldGround();
  void ChooseWhenDue();
  void FirstClear();

  Habit habit_;
  // How far from her centre it stops, as its template gives it.
  float standOff_ = 0;
};

// Every collider below the boss: its reach and whatever its blows hurt with.
void SwitchCollidersBelow(const Object& parent, bool on);

// Reports the record's best kill count to the board of the stage it has reached, when the player is signed
// in.
void GPGS_User_Report();

}  // namespace sb
