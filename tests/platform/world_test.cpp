/*
 * Checks the life of objects and components: the order of their callbacks, switching off and on,
 * scene changes, routines, animators, parenting and events. Most tests work with a Witness, which
 * writes each callback into the fixture's diary, and compare the diary with the expected order.
 * MakeWitness runs a frame and empties the diary, so what follows holds just the entries caused by
 * the test.
 */
#include "platform/visual/animator.h"
#include "support/game_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

class Witness final : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  std::function<void()> onUpdate;
  void Bang() { diary_.push_back("bang"); }

  // Bangs once before the first wait, so the count is one higher than the number of waits that
  // have passed.
  Routine Tick(Wait wait) {
    for (;;) {
      Bang();
      co_await wait;
    }
  }
  // Switches its own object off and on while it is running. The bang after the next frame would
  // show that the routine had survived.
  Routine LeaveThenBang() {
    co_await Tween({1}, [](float) {});
    object().SetActive(false);
    object().SetActive(true);
    co_await NextFrame();
    Bang();
  }

 private:
  // Looks for an object that is built after this one, to show whether creation waits for the whole
  // builder.
  void OnCreate() override { diary_.push_back(FindWithTag("Late") ? "create beside Late" : "create"); }
  void OnEnable() override { diary_.push_back("enable"); }
  void OnStart() override { diary_.push_back("start"); }
  void OnDisable() override { diary_.push_back("disable"); }
  void OnDestroy() override { diary_.push_back("destroy"); }
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }

  Diary& diary_;
};

class Lifecycle : public WorldTest {
 protected:
  // The world must go while the diary still exists: members of this class are destroyed before
  // those of the base, and OnDestroy writes to the diary.
  ~Lifecycle() override { world.reset(); }

  // Also clears the entries of witnesses made earlier, so make them all before the part under
  // test.
  Witness& MakeWitness() {
    Witness& witness = Object::Create("Witness").Add<Witness>(diary);
    Frame();
    diary.clear();
    return witness;
  }

  Diary diary;
};

TEST_F(Lifecycle, CreationWaitsForTheBuilderAndStartForTheFrame) {
  Ref<Witness> witness;
  Build([&] {
    witness = Object::Create("Early").AddChild("Child").Add<Witness>(diary);
    Object::Create("Late").SetTag("Late");
    EXPECT_THAT(diary, IsEmpty());
  });
  EXPECT_THAT(diary, ElementsAre("create beside Late", "enable"));

  // Destroy takes effect during the frame and not at once: the witness still gets its start before
  // it is disabled and destroyed.
  witness->object().root().Destroy();
  Frame();
  EXPECT_THAT(diary, ElementsAre("create beside Late", "enable", "start", "disable", "destroy"));
  EXPECT_FALSE(witness);
}

TEST_F(Lifecycle, AnUpdateMaySwitchAnythingOffAndOn) {
  Witness &first = MakeWitness(), &second = MakeWitness();
  int updates = 0;
  second.onUpdate = [&] { ++updates; };
  // The first witness updates before the second and switches it off, so the second must miss its
  // update in this very frame. Being switched on again does not bring a second start.
  first.onUpdate = [&] {
    second.object().SetActive(false);
    first.object().SetActive(false);
    first.object().SetActive(true);
  };
  Frame();
  EXPECT_EQ(updates, 0);
  EXPECT_THAT(diary, ElementsAre("disable", "disable", "enable"));
}

TEST_F(Lifecycle, ASceneChangeKeepsOnlyWhatIsMarkedAndRestoresTime) {
  const Ref<Object> kept = MakeWitness().object(), lost = MakeWitness().object();
  kept->KeepAcrossScenes();
  world->AddScene("Next", [] {});
  // Stops time first, because the change of scene must set the scale back to 1.
  Time::scale = 0;
  LoadScene("Next");
  Frame();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_THAT(diary, ElementsAre("disable", "destroy"));
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(Lifecycle, RoutinesKeepTheirKindOfTimeAndOutliveOnlyTheirComponentsSwitch) {
  Witness& witness = MakeWitness();
  const RoutineHandle inGameTime = witness.Run(witness.Tick(Seconds(1)));
  witness.Run(witness.Tick(RealSeconds(1)));
  witness.SetEnabled(false);
  Time::scale = 0;
  Wait(2);
  // With time stopped, the routine in game time bangs once at its start. The one in real time
  // bangs at 0, 1 and 2 seconds, which makes four. Disabling the component stops neither, but
  // switching off the object ends them.
  EXPECT_EQ(std::ranges::count(diary, "bang"), 4);

  witness.object().SetActive(false);
  witness.object().SetActive(true);
  EXPECT_FALSE(inGameTime.running());
}

TEST_F(Lifecycle, ARoutineEndsByItsOwnDeactivationEvenIfReusedAtOnce) {
  Witness& witness = MakeWitness();
  witness.Run(witness.LeaveThenBang());
  Wait(2);
  EXPECT_THAT(diary, ElementsAre("disable", "enable"));
}

TEST_F(Lifecycle, AnAnimatorFiresItsEventsOnceAndForgetsEverythingWhenDeactivated) {
  static const AnimatorGraph graph{{{"Idle", Motion::Idle, 1, true},
                                    {"Hit", Motion::Strike, 1, false, {At(0.5f, &Witness::Bang)}},
                                    {"Dead"}},
                                   {{kAnyState, "Dead", {When("Die")}},
                                    {"Idle", "Hit", {OnTrigger("Attack")}},
                                    {"Hit", "Idle", {AtEnd()}}}};
  Animator& animator = MakeWitness().object().Add<Animator>(graph);
  animator.SetTrigger("Attack");
  // Three seconds outlast the one second of Hit, so the animator is back in Idle. A trigger that
  // was not used up, or an event fired twice, would add more bangs.
  Wait(3);
  EXPECT_THAT(diary, ElementsAre("bang"));

  animator.SetBool("Die", true);
  Frame();
  EXPECT_EQ(animator.clip().state, Symbol("Dead"));
  // Dead has no way out, so Idle can come only from a fresh start. "Die" must be forgotten too, or
  // the transition from any state would lead straight back to Dead.
  animator.object().SetActive(false);
  animator.object().SetActive(true);
  Frame();
  EXPECT_EQ(animator.clip().state, Symbol("Idle"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
  Object &holder = Object::Create("Holder"), &held = Object::Create("Held");
  holder.localPosition = {3, 0, 1};
  holder.localRotation = Yaw(90);
  holder.localScale = Vec3(2);
  held.localPosition = {5, 0, 1};
  held.LookAt({5, 0, -9});
  held.SetParent(&holder);
  // Held stands 2 to the side of the holder. The holder's scale of 2 halves that to 1, and its
  // quarter turn makes the side its forward.
  EXPECT_LT(Distance(held.localPosition, kForward), 1e-5f);
  EXPECT_LT(Distance(held.forward(), -kForward), 1e-5f);
  EXPECT_EQ(held.scale(), Vec3(1));
}

TEST(Events, SubscribersMayComeAndGoDuringARaise) {
  Event<int> event;
  Subscription second, late;
  Diary diary;
  const Subscription first = event.Subscribe([&](int value) {
    diary.push_back(std::to_string(value));
    second.End();
    // During the first raise the second subscriber is ended before its turn, and the late one is
    // added but must wait for the next raise. Hence "1", then "2" and "late".
    if (value == 1) late = event.Subscribe([&] { diary.push_back("late"); });
  });
  second = event.Subscribe([&] { diary.push_back("second"); });
  event(1);
  event(2);
  EXPECT_THAT(diary, ElementsAre("1", "2", "late"));
}

}  // namespace
}  // namespace sb
