/*
 * Times two ways of moving a crowd of circles that chases a walking point: a flat grid with pushes
 * between pairs, and a Box2D world. Both start from the same places and follow the same path in
 * the same fixed steps, so their times can be compared. Each crowd first settles untimed and is
 * then timed, and its mean distance from the point at the end tells how closely it gathered.
 */
#include "playtest/reference_crowd.h"

#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include "platform/world/math.h"
#include "platform/world/random.h"
#include "platform/world/time.h"
#include "playtest/bench.h"

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;

// As in the endless stage: the middle size of its enemies, the director's first speed and her own.
constexpr float kRadius = 0.5f, kChaseSpeed = 2.5f, kWalkSpeed = 2.75f;
// Where they start, around her.
constexpr float kSpread = 20;

// On the bench's circle.
Vec2 Mage(int step) {
  // The place depends on the step number alone, so both crowds chase the same path. It starts at
  // (0, 0) heading along x; a radius of speed over turn rate makes the walking speed come out as
  // kWalkSpeed.
  const float heading = BenchOptions::kTurnRate * Time::kStep * static_cast<float>(step);
  const float around = kWalkSpeed / BenchOptions::kTurnRate;
  return around * Vec2(std::sin(heading), 1 - std::cos(heading));
}

Vec2 Chase(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  const float length = glm::length(way);
  // A body that has all but arrived stands still, since there is no direction left to divide out.
  return length > 1e-4f ? way * (kChaseSpeed / length) : Vec2(0);
}

std::vector<Vec2> Scattered(int bodies) {
  // The seed is fixed, so that each call gives the same places and both crowds start alike.
  Random random(1);
  std::vector<Vec2> at(static_cast<size_t>(bodies));
  for (Vec2& place : at) place = {random.Float(-kSpread, kSpread), random.Float(-kSpread, kSpread)};
  return at;
}

// Milliseconds for each measured second.
template <class Step>
double Measure(const ReferenceOptions& options, Step step) {
  const int settle = static_cast<int>(std::lround(options.settleSeconds / Time::kStep));
  // At least one step, or the division at the end would be by zero.
  const int measured = std::max(1, static_cast<int>(std::lround(options.measuredSeconds / Time::kStep)));
  for (int i = 0; i < settle; ++i) step(i);
  const Clock::time_point start = Clock::now();
  // The step numbers go on from the settling, so the point does not jump when the clock starts.
  for (int i = 0; i < measured; ++i) step(settle + i);
  const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
  // If a step were 0.02 s, 100 steps that took 50 ms would give 50 / 2 = 25.
  return spent.count() / (measured * Time::kStep);
}

// Filed by cells as wide as a pair can reach, so that each body meets only those in the nine cells around
// it; a pair that overlaps is pushed apart, half each.
class FlatCrowd {
 public:
  explicit FlatCrowd(int bodies) : at_(Scattered(bodies)), next_(at_.size()) {}

  const std::vector<Vec2>& at() const { return at_; }

  void Step(int step) {
    const Vec2 mage = Mage(step);
    for (Vec2& place : at_) place += Time::kStep * Chase(place, mage);
    // The grid is built anew each step as linked lists: `heads_` holds the body last filed in a
    // cell, `next_` the one filed before it, and -1 ends the chain.
    heads_.assign(static_cast<size_t>(kSide) * kSide, -1);
    for (int i = 0; i < std::ssize(at_); ++i) {
      const int x = Cell(at_[i].x - mage.x), y = Cell(at_[i].y - mage.y);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          for (int j = heads_[(y + dy) * kSide + x + dx]; j >= 0; j = next_[j]) PushApart(at_[i], at_[j]);
        }
      }
      // Filed only after its own search, so a body meets just those before it and each pair comes
      // up once.
      next_[i] = heads_[y * kSide + x];
      heads_[y * kSide + x] = i;
    }
  }

 private:
  static constexpr int kSide = 256;

  static int Cell(float offset) {
    // The grid is centred on the point. Offset 0.4 falls in cell 128 and -0.3 in 127, where a
    // plain cast would round towards zero and give 128 for both. Clamping to 1 through 254 keeps
    // the neighbours inside the array; bodies farther out share the border cells.
    return std::clamp(static_cast<int>(std::floor(offset / (2 * kRadius))) + kSide / 2, 1, kSide - 2);
  }

  static void PushApart(Vec2& one, Vec2& two) {
    const Vec2 apart = one - two;
    const float squared = glm::dot(apart, apart);
    if (squared >= 4 * kRadius * kRadius || squared == 0) return;
    // Two bodies 0.6 apart get a factor of 0.5 / 0.6 - 0.5 = 0.333, so each moves 0.2 and they end
    // 1.0 apart, just touching. Bodies on the same spot have no direction to part in and are left
    // alone.
    const Vec2 push = apart * (kRadius / std::sqrt(squared) - 0.5f);
    one += push;
    two -= push;
  }

  std::vector<Vec2> at_;
  std::vector<int> heads_, next_;
};

class Box2dCrowd {
 public:
  explicit Box2dCrowd(int bodies) : world_(b2Vec2(0, 0)) {
    b2CircleShape circle;
    // Box2D copies the shape when a fixture is made, so one local circle serves all the bodies.
    circle.m_radius = kRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    for (const Vec2 place : Scattered(bodies)) {
      b2BodyDef body;
      body.type = b2_dynamicBody;
      body.fixedRotation = true;
      body.position.Set(place.x, place.y);
      bodies_.push_back(world_.CreateBody(&body));
      bodies_.back()->CreateFixture(&fixture);
    }
  }

  std::vector<Vec2> at() const {
    std::vector<Vec2> at;
    for (const b2Body* body : bodies_) at.emplace_back(body->GetPosition().x, body->GetPosition().y);
    return at;
  }

  void Step(int step) {
    const Vec2 mage = Mage(step);
    for (b2Body* body : bodies_) {
      const Vec2 velocity = Chase({body->GetPosition().x, body->GetPosition().y}, mage);
      // Set anew each step, overwriting what collisions left, so that bodies head for the point at
      // the chase speed as in the flat crowd.
      body->SetLinearVelocity({velocity.x, velocity.y});
    }
    world_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
  }

 private:
  // Box2D's own recommendation.
  static constexpr int kVelocityIterations = 8, kPositionIterations = 3;

  // Owns the bodies; the pointers below are valid only as long as it lives.
  b2World world_;
  std::vector<b2Body*> bodies_;
};

double MeanDistance(const std::vector<Vec2>& at, const ReferenceOptions& options) {
  const Vec2 mage =
      Mage(static_cast<int>(std::lround((options.settleSeconds + options.measuredSeconds) / Time::kStep)));
  double sum = 0;
  for (const Vec2 place : at) sum += glm::distance(place, mage);
  return sum / static_cast<double>(at.size());
}

}  // namespace

nlohmann::json MeasureReferenceCrowd(const ReferenceOptions& options) {
  FlatCrowd flat(options.bodies);
  Box2dCrowd box2d(options.bodies);
  nlohmann::json result = {
      {"bodies", options.bodies},
      {"flatMsPerSimulatedSecond", Measure(options, [&](int step) { flat.Step(step); })},
      {"box2dMsPerSimulatedSecond", Measure(options, [&](int step) { box2d.Step(step); })},
  };
  // Asked for only now, after Measure has stepped both crowds to their final places.
  result["flatMeanDistance"] = MeanDistance(flat.at(), options);
  result["box2dMeanDistance"] = MeanDistance(box2d.at(), options);
  return result;
}

}  // namespace sb
