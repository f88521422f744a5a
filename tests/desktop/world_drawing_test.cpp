/*
 * Works out particles and ground props for given moments and places, and checks their numbers
 * without drawing anything. Alive asks for each slot of an emitter in turn and keeps the particles
 * that exist at that time, so the tests can count them or follow one. The prop tests walk over a
 * patch of ground cell by cell, then check that the props of the stages have models to be drawn
 * with.
 */
#include <gmock/gmock.h>

#include "desktop/app.h"
#include "desktop/render/world/particle.h"
#include "desktop/render/world/props.h"
#include "scenes/effects.h"
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

std::vector<Particle> Alive(const Emitter& emitter, float time) {
  std::vector<Particle> alive;
  for (int slot = 0; slot < emitter.count; ++slot) {
    if (const auto particle = ParticleAt(emitter, slot, time, 7)) alive.push_back(*particle);
  }
  return alive;
}

TEST(ParticleTest, BurstsComeAtOnceAndStreamsFillUpAndRunDry) {
  const Emitter burst{.count = 4, .life = 1, .delay = 2};
  const Emitter stream{.count = 4, .life = 1, .stream = true, .delay = 2, .until = 5.1f};
  const struct {
    // Four slots over a life of 1 give the stream a birth every 0.25 from time 2. At 5.6 only
    // those born at 4.75 and 5.0 are left, since births end at 5.1, and both are gone by 6.2.
    float time;
    size_t inBurst, inStream;
  } moments[] = {{1.9f, 0, 0}, {2.1f, 4, 1}, {2.9f, 4, 4}, {3.1f, 0, 4}, {5.6f, 0, 2}, {6.2f, 0, 0}};
  for (const auto& [time, inBurst, inStream] : moments) {
    EXPECT_EQ(Alive(burst, time).size(), inBurst) << time;
    EXPECT_EQ(Alive(stream, time).size(), inStream) << time;
    EXPECT_EQ(IsEmitting(burst, time), inBurst > 0) << time;
    // A stream counts as emitting until its last particle dies, so it still does at 5.6.
    EXPECT_EQ(IsEmitting(stream, time), inStream > 0) << time;
  }
}

TEST(ParticleTest, DriftsFallsAndSwirls) {
  const Emitter emitter{
      .count = 1, .life = 2, .origin = {0, 5, 1}, .drift = {0, 0, 2}, .gravity = 4, .swirl = 90};
  // After one second gravity has taken 4 / 2 from the height, 5 to 3, and drift has brought z from
  // 1 to 3. The quarter turn about the vertical then carries (0, 3, 3) to (3, 3, 0).
  EXPECT_LT(Distance(Alive(emitter, 1).at(0).position, {3, 3, 0}), 1e-4f);
}

TEST(ParticleTest, NegativeSpeedGathersToTheBirthplace) {
  const Emitter emitter{.life = 1, .origin = kUp, .speed = {-3, -3}, .drag = 1};
  // Slowed by the drag, the particle covers 3 * (1 - 1/e), about 1.9, in its life, so it has to
  // start that far out.
  EXPECT_GT(Distance(Alive(emitter, 0).at(0).position, kUp), 1.5f);
  EXPECT_LT(Distance(Alive(emitter, 0.999f).at(0).position, kUp), 0.01f);
}

TEST(ParticleTest, StaysWithinTheReachItIsCulledBy) {
  for (const auto preset : {fx::Burst, fx::Debris, fx::Trail, fx::Motes, fx::Charge, fx::Flames}) {
    const Emitter emitter = preset(kWhite, 2);
    for (int frame = 0; frame < 100; ++frame) {
      // Half the size is added because a particle's edge can still be in view when its centre is
      // not.
      for (const Particle& particle : Alive(emitter, 0.02f * frame))
        ASSERT_LE(glm::length(particle.position) + particle.size / 2, ReachOf(emitter));
    }
  }
}

TEST(PropTest, ScattersAtTheGivenDensitiesAndSwaysOnlyWhatCan) {
  const GroundTexture ground{.props = {{"Stone", 1}, {"Grass", 4, 1, true}}};
  Breeze breeze;
  breeze.WindPower = 3;
  int stones = 0, grass = 0;
  for (int i = 0; i < 200 * 200; ++i) {
    // The index runs through a square of cells from -100 to 99 each way: 201 gives (-99, -99).
    const auto prop = PropIn(ground, {i % 200 - 100, i / 200 - 100}, &breeze, 1);
    if (!prop) continue;
    const bool isGrass = prop->model == Symbol("Grass");
    ++(isGrass ? grass : stones);
    ASSERT_EQ(prop->sway != Vec2(0), isGrass);
  }
  // Densities are given per hundred square units, so the area is counted in hundreds.
  const float hundreds = 200 * 200 * kPropCell * kPropCell / 100;
  EXPECT_NEAR(stones / hundreds, 1, 0.1);
  EXPECT_NEAR(grass / hundreds, 4, 0.2);
}

TEST(PropTest, EveryGroundsPropsHaveModels) {
  const ModelLibrary library(AssetFolder() / "models");
  for (int stage = 1; stage <= 6; ++stage) {
    // This is a copy, so adding the first ground leaves the stage's own list alone.
    std::vector grounds = GroundsOf(stage).GroundTex;
    grounds.push_back(GroundsOf(stage).firstGroundTex);
    for (const GroundTexture* ground : grounds) {
      for (const GroundTexture::Prop& prop : ground->props)
        EXPECT_TRUE(library.FindNamed(prop.model)) << prop.model;
    }
  }
}

}  // namespace
}  // namespace sb
