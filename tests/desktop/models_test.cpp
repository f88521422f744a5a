/*
 * Checks the toy models from their text to their meshes. The shipped library, loaded once and
 * shared by the first two tests, must hold the names listed here at the expected widths and bake
 * into sound meshes. The other two tests hand short texts straight to ReadToys, to pin how plans,
 * colours and sizes combine and how a mistake is reported.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "desktop/app.h"
#include "desktop/models/model_library.h"
#include "desktop/models/model_text.h"
#include "desktop/models/toy_mesh.h"

namespace sb {
namespace {

const ModelLibrary& Shipped() {
  static const ModelLibrary library(AssetFolder() / "models");
  return library;
}

TEST(Models, EveryoneTheGameNamesIsThereAtTheRightSize) {
  // Both bounds are widths along x and are themselves allowed. The names are split at white space,
  // so a literal that continues on the next line must end in a space, or two names would run
  // together into one that is not found.
  const struct {
    const char* names;
    float narrowest, widest;
  } groups[] = {
      {"Rero Dezi Rezo Bat BatLord Bee Bloom Bud Bumble Cacti Cactus CatBolt CatLightning CatMeow Chick "
       "DogBark "
       "DogPup DragonFire DragonSpark Egglet Fire FireMage Flame Fledgling Fungi Ghost Gloom GolemEarth "
       "GrimReaper MoleRat MoleRatKing Phantom PlantChewer ScorpionDark ScorpionYellow Scorpling_Green "
       "Scorpling_Red Scorpling_Yellow Seed Shade Shadow Skeleton SkeletonGiant SkeletonMage Snake Snakelet "
       "Spider SpiderKing SpiderToxin Spook Spore Sprout SunBlossom SunflowerFairy Toadstool VampireBat "
       "Whirlwind Wind WindMage Wolf WolfPup ChestA ChestA_Open",
       0.7f, 1.9f},
      {"ScorpionKing SunfloraPixie SnakeNaga Wraith DeathMage NightMare Death Vodura", 2.5f, 3.5f},
      {"God Pedestal EarthSpike", 1.8f, 2.5f},
      {"Pollen Coin_Bronze Coin_Silver Coin_Gold Gem_Level1 Gem_Level2 Gem_Level3 Gem_Level4 Gem_Level5 "
       "EnemySoul HP_Bottle MagicScroll Rock Stinger Thorn SeedShot Bomb PoisonBomb",
       0.2f, 0.8f},
  };
  for (const auto& group : groups) {
    std::istringstream names(group.names);
    for (std::string name; names >> name;) {
      const Toy* toy = Shipped().FindNamed(name);
      // Stops the test at a missing name, since the next check reads through the pointer.
      ASSERT_TRUE(toy) << name;
      EXPECT_THAT(toy->extent().x, testing::AllOf(testing::Ge(group.narrowest), testing::Le(group.widest)))
          << name;
    }
  }
}

TEST(Models, AllBakeToFiniteMeshes) {
  for (const Toy& toy : Shipped().toys()) {
    for (const float pixelsPerUnit : {36.f, 220.f}) {
      const ToyMesh mesh = Bake(toy, pixelsPerUnit);
      EXPECT_FALSE(mesh.indices.empty()) << toy.name;
      EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const ToyVertex& vertex) {
        // A coordinate that is infinite or not a number makes the length so too, so one check
        // covers all three.
        return std::isfinite(glm::length(vertex.position)) &&
               std::abs(glm::length(vertex.normal) - 1) < 0.01f;
      })) << toy.name;
    }
  }
}

TEST(Models, AKindRecoloursAndResizesAPlanFromAnotherFile) {
  const auto toys = ReadToys({{"kinds", "model Big fur=FF0000 size 2\n use Beast at 0 1 0"},
                              {"plans", "plan Beast fur=0000FF\n leg 1 1 0\n ball fur 1 0 0 .5 mirror"}});
  ASSERT_EQ(toys.size(), 1u);
  ASSERT_EQ(toys[0].parts.size(), 2u);
  // The ball at (1, 0, 0) is moved by the 'at' to (1, 1, 0), doubled to (2, 2, 0) and mirrored to
  // x = -2. The leg's pivot goes the same way: (1, 1, 0), (1, 2, 0), (2, 4, 0), then (-2, 4, 0).
  // The model's red wins over the plan's own blue.
  const ToyPart& mirrored = toys[0].parts[1];
  EXPECT_EQ(mirrored.color, kRed);
  EXPECT_EQ(Vec3(mirrored.frame[3]), Vec3(-2, 2, 0));
  EXPECT_EQ(mirrored.joint.role, Role::Leg);
  EXPECT_EQ(mirrored.joint.pivot, Vec3(-2, 4, 0));
}

TEST(Models, BadTextIsReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"ball FFFFFF 0 0 0 1", "bad:1: expected 'model'"},
      {"model A\n\n blob", "bad:3: unknown word 'blob'"},
      {"model A\n ball puce 0 0 0 1", "bad:2: unknown colour 'puce'"},
      {"model A\n ball FFFFFF 0 nan 0 1", "bad:2: 'nan' is not a number"},
      {"model A\n ball FFFFFF 0 0 0", "bad:2: the line ends too soon"},
      {"model A\n ball FFFFFF 0 0 0 0", "bad:2: a size must be above zero"},
      {"model A\n tube FFFFFF 0 0 0 1", "bad:2: too few points"},
      {"model A\n spot FFFFFF 0 0 9 9", "bad:1: a spot has no ball"},
      {"model A\n use B", "bad:2: unknown plan 'B'"},
      {"model A\n use A", "bad:2: 'A' uses itself"},
      {"model A\nplan A", "bad:2: 'A' is defined twice"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT(
        [&] {
          ReadToys({{"bad", bad.first}});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(bad.second)));
  }
}

}  // namespace
}  // namespace sb
