/*
 * Checks how colliders find each other, how solid ones push apart and how stepped movement is
 * drawn. The contact tests place objects with a collider and a Counter, let time pass so that the
 * physics can step, and read the counts or the positions afterwards. A collider looks for the
 * layers in its seeks, and the one it finds is told of the contact as well.
 */
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "support/game_test.h"

namespace sb {
namespace {

constexpr Layers kLayer = 1;

// Counts the contact calls its object receives, and can switch that object off from within the
// first one, as a spent shot does.
struct Counter final : Component {
  int begins = 0, ends = 0, collisions = 0;
  bool leavesOnContact = false;

  void OnContactBegin(Object&) override {
    ++begins;
    if (leavesOnContact) object().SetActive(false);
  }
  void OnContactEnd(Object&) override { ++ends; }
  void OnCollision(Object&) override { ++collisions; }
};

class Contacts : public WorldTest {
 protected:
  Contacts() { Frame(); }

  // With the default seeks of 0 a collider looks for nothing but can still be found by another.
  static Collider& Place(Collider::Shape shape, Vec3 position, Layers seeks = 0) {
    Object& object = Object::Create("Thing");
    object.localPosition = position;
    // The counter is switched off and still expected to count, so contact calls must reach
    // disabled components.
    object.Add<Counter>().SetEnabled(false);
    return object.Add<Collider>(shape, kLayer, seeks);
  }
  static Counter& CounterOf(const Collider& collider) { return collider.object().Need<Counter>(); }
};

// Each row lies close to its limit. Radii 1 and 0.5 reach 1.5, short of 1.6, but at scale 2 they
// reach 2.5, past 2.4. The long box reaches 10 from its middle, and turned by 45 degrees it covers
// a point 9.9 away on the diagonal.
TEST_F(Contacts, ShapesFollowTheirTransform) {
  const struct {
    Collider::Shape shape;
    float yaw, scale;
    Collider::Shape other;
    Vec3 otherAt;
    bool touch;
  } cases[] = {
      {Collider::Circle(1), 0, 1, Collider::Circle(0.5f), {1.6f, 0, 0}, false},
      {Collider::Circle(1), 0, 2, Collider::Circle(0.5f), {2.4f, 0, 0}, true},
      {Collider::Circle(1), 0, 1, Collider::Circle(0.5f), {0, 5, 0}, false},
      {Collider::Box(1, 20), 0, 1, Collider::Circle(0.5f), {7, 0, 7}, false},
      {Collider::Box(1, 20), 45, 1, Collider::Circle(0.5f), {7, 0, 7}, true},
      {Collider::Capsule(0.5f, 6), 90, 1, Collider::Box(1, 1), {3.4f, 0, 0}, true},
      {Collider::Capsule(0.5f, 6), 90, 1, Collider::Box(1, 1), {3.6f, 0, 0}, false},
      {Collider::Box(0.2f, 8), 90, 1, Collider::Box(0.2f, 8), {0, 0, 0}, true},
  };
  for (const auto& row : cases) {
    const Vec3 origin(-500, 0, 300);
    Collider &seeker = Place(row.shape, origin, kLayer), &other = Place(row.other, origin + row.otherAt);
    seeker.object().localRotation = Yaw(row.yaw);
    seeker.object().localScale = Vec3(row.scale);
    Wait(0.1f);
    EXPECT_EQ(CounterOf(other).begins, row.touch) << "row " << &row - cases;
    // All rows use the same origin, so a pair left active would meet the next one.
    seeker.object().SetActive(false);
    other.object().SetActive(false);
  }
}

TEST_F(Contacts, APairBeginsOnceUntilItPartsOrIsSwitchedOff) {
  Collider &zone = Place(Collider::Circle(2), Vec3(0), kLayer),
           &visitor = Place(Collider::Circle(0.5f), Vec3(0));
  // A second collider on the same object overlaps the visitor too, yet a single begin is expected:
  // contacts are counted per pair of objects.
  zone.object().Add<Collider>(Collider::Box(1, 1), kLayer, kLayer);
  Wait(0.2f);
  EXPECT_EQ(CounterOf(zone).begins, 1);

  // No step runs between off and on, but the pair is still forgotten and begins again. That gives
  // two begins, while the one end comes from moving away to 9.
  visitor.SetEnabled(false);
  visitor.SetEnabled(true);
  Wait(0.1f);
  visitor.object().localPosition.x = 9;
  Wait(0.1f);
  EXPECT_EQ(CounterOf(zone).begins, 2);
  EXPECT_EQ(CounterOf(zone).ends, 1);
}

TEST_F(Contacts, AShotThatIsSpentHitsNothingElseInThatStep) {
  Collider& shot = Place(Collider::Circle(1), Vec3(0), kLayer);
  CounterOf(shot).leavesOnContact = true;
  for (int i = 0; i < 3; ++i) Place(Collider::Circle(0.5f), Vec3(0));
  Wait(0.1f);
  EXPECT_EQ(CounterOf(shot).begins, 1);
}

// Twelve walkers start on one and the same point, so they must part even from a distance of zero.
// Two radii of 0.4 keep them 0.8 from the post, less a small tolerance, while walkers may squeeze
// each other down to 0.5.
TEST_F(Contacts, ACrowdKeepsApartAndPressesOnASolidWithoutMovingIt) {
  Collider& post = Place(Collider::Circle(0.4f), Vec3(0), kLayer);
  post.isTrigger = false;
  std::vector<Object*> crowd;
  for (int i = 0; i < 12; ++i) {
    Collider& walker = Place(Collider::Circle(0.4f), {6, 0, 6});
    walker.isTrigger = false;
    walker.yields = true;
    walker.object().Add<NavAgent>().destination = Vec3(0);
    crowd.push_back(&walker.object());
  }
  Wait(6);
  EXPECT_EQ(post.object().position(), Vec3(0));
  EXPECT_GT(CounterOf(post).collisions, 100);
  for (const Object* walker : crowd) {
    EXPECT_THAT(glm::length(walker->position()), testing::AllOf(testing::Gt(0.79f), testing::Lt(3)));
    for (const Object* other : crowd)
      EXPECT_TRUE(walker == other || Distance(walker->position(), other->position()) > 0.5f);
  }
}

TEST_F(Contacts, ACrowdPushesApartOnlyThoseWhoseHeightsMeet) {
  const auto walker = [&](Vec3 at) -> Object& {
    Collider& collider = Place(Collider::Circle(0.4f), at);
    collider.isTrigger = false;
    collider.yields = true;
    return collider.object();
  };
  Object &one = walker({0.1f, 0, 0}), &two = walker({-0.1f, 0, 0}), &above = walker({0, 5, 0});
  Wait(0.1f);
  EXPECT_GT(Distance(one.position(), two.position()), 0.79f);
  EXPECT_EQ(above.position(), Vec3(0, 5, 0));
}

// Physics moves the body in steps that need not match the frames. The drawn position must still
// advance by speed times frame time in each frame.
TEST_F(Contacts, SteppedMovementIsDrawnEvenly) {
  Object& mover = Object::Create("Mover");
  mover.Add<Body>().velocity = {4, 0, 0};
  Wait(0.1f);
  for (int i = 0; i < 10; ++i) {
    const float before = mover.drawPosition().x;
    Frame();
    EXPECT_NEAR(mover.drawPosition().x - before, 4 * frameSeconds(), 1e-4f);
  }
}

}  // namespace
}  // namespace sb
