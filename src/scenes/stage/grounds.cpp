/*
 * Holds the ground textures of all stages as data and groups them by stage. A Place gives the
 * pattern and the scattered props, and Ground joins it with three colours and a size to make one
 * entry of kGrounds. Stage then looks entries up by name and keeps pointers to them, and GroundsOf
 * hands out the group for a stage number. Nothing is copied after the table is built, so one
 * texture can serve several stages, as Stage1 does in the first and fifth.
 */
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

using enum GroundTexture::Pattern;

// What all the grounds of one place have in common.
struct Place {
  GroundTexture::Pattern pattern;
  // Ground copies these into each texture while kGrounds is being initialised. Objects in one
  // source file are initialised from top to bottom, so the places must stay above that table.
  std::vector<GroundTexture::Prop> props;
};

// Gives a name to the last value in a prop's braces. Values there go by position, so a swaying
// prop must also write out the third one, 1, while a still prop leaves both at their defaults.
constexpr bool kSways = true;

// clang-format off
const Place kDesert{Dunes, {{"Prop_DesertRock", 1.3f}, {"Prop_DesertPebbles", 1.6f}, {"Prop_DryGrass", 2.2f, 1, kSways},
                            {"Prop_DesertBones", 0.35f}, {"Prop_DesertColumn", 0.25f}}};
const Place kMeadow{Meadow, {{"Prop_GrassTuft", 5, 1, kSways}, {"Prop_Daisies", 1.4f, 1, kSways}, {"Prop_Bluebells", 1, 1, kSways},
                             {"Prop_MossyStone", 0.6f}, {"Prop_FallenLog", 0.25f}}};
const Place kHighlands{Rock, {{"Prop_HighlandGrass", 3.2f, 1, kSways}, {"Prop_Heather", 1.3f, 1, kSways}, {"Prop_Boulder", 0.9f},
                              {"Prop_Cairn", 0.35f}, {"Prop_Stump", 0.35f}}};
const Place kGraveyard{Cobbles, {{"Prop_Headstone", 1.1f}, {"Prop_GraveCross", 0.7f}, {"Prop_NightGrass", 2.6f, 1, kSways},
                                 {"Prop_Candles", 0.4f}, {"Prop_BrokenFence", 0.35f}}};
const Place kAshPlain{Ash, {{"Prop_Basalt", 1}, {"Prop_Cinders", 1.4f}, {"Prop_BurntStump", 0.5f}, {"Prop_BurntGrass", 2, 1, kSways}}};
const Place kStarField{Stars, {{"Prop_MoonRock", 0.9f}, {"Prop_Crater", 0.6f}, {"Prop_StarGrass", 2, 1, kSways},
                               {"Prop_StarPillar", 0.3f}}};
const Place kShop{Tiles, {{"Prop_PottedFern", 0.4f, 1, kSways}, {"Prop_StoneLantern", 0.3f}, {"Prop_BookPile", 0.3f},
                          {"Prop_FallenPetals", 1.2f}}};
// clang-format on

// `scale` is the texture scale that the ground is shown at, so that it shows at the pattern's own size.
GroundTexture Ground(const char* name, const Place& place, Vec2 scale, uint32_t base, uint32_t patch,
                     uint32_t accent) {
  // A texture shown at scale 3 repeats three times as often, which would shrink the pattern to a
  // third. Making the side three times as long cancels that. The scale has two parts, so Stage3_2
  // with {3, 2} grows by 3 one way and 2 the other.
  GroundTexture texture{place.pattern, Hex(base), Hex(patch), Hex(accent), place.props};
  texture.side *= scale;
  texture.name = name;
  return texture;
}

// Lets the table give a single number where both directions are equal. A pair in braces cannot
// become a float, so it picks the other overload.
GroundTexture Ground(const char* name, const Place& place, float scale, uint32_t base, uint32_t patch,
                     uint32_t accent) {
  return Ground(name, place, Vec2(scale), base, patch, accent);
}

// Soft colours of middling brightness and never red, so that creatures, spells and warnings stand out.
// clang-format off
const GroundTexture kGrounds[] = {
    //     name        place       scale base     patch     accent
    Ground("Stage1",   kDesert,    1, 0xE6BD7A, 0xD6A762, 0xF5D89E),
    Ground("Stage1_1", kDesert,    2, 0xE9CB92, 0xD7B377, 0xF8E4B6),
    Ground("Stage1_2", kDesert,    2, 0xDBAE74, 0xC6955E, 0xEDC993),
    Ground("Stage1_3", kDesert,    2, 0xD8C08A, 0xBFAC72, 0xEBDAAA),
    Ground("Stage2",   kMeadow,    1, 0x6DB873, 0x58A568, 0xC6E8A0),
    Ground("Stage2_1", kMeadow,    3, 0x88BC6C, 0x70A961, 0xE6EEB0),
    Ground("Stage2_2", kMeadow,    3, 0x5CAE84, 0x499A78, 0xC4EAD0),
    Ground("Stage2_3", kMeadow,    3, 0x579E66, 0x468B5E, 0xE8C8DA),
    Ground("Stage3",   kHighlands, 1, 0x8CA27C, 0x989E9C, 0xC2CAB6),
    Ground("Stage3_1", kHighlands, 3, 0xA8A274, 0x9E978C, 0xD0C9AA),
    Ground("Stage3_2", kHighlands, {3, 2}, 0x7C9E92, 0x8E9AA8, 0xBCCDD0),
    Ground("Stage3_3", kHighlands, 3, 0x799468, 0x8C8C84, 0xB4BDA0),
    Ground("Stage4",   kGraveyard, 1, 0x425C74, 0x586490, 0x8496C0),
    Ground("Stage4_1", kGraveyard, 1, 0x3E6266, 0x547086, 0x80A6B0),
    Ground("Stage4_2", kGraveyard, 1, 0x4C4E7C, 0x646094, 0x948EC4),
    Ground("Stage5",   kAshPlain,  1, 0x625A6C, 0x4A4356, 0xD9925A),
    Ground("Stage5_1", kAshPlain,  1, 0x5C5C70, 0x45455A, 0xA986DC),
    Ground("Stage5_2", kAshPlain,  1, 0x6A5E66, 0x514650, 0xDDA660),
    Ground("Stage6",   kStarField, 1, 0x332F72, 0x51408F, 0xCFC8FF),
    Ground("Stage6_1", kStarField, 1, 0x263C74, 0x2E5E8E, 0xBFE6FF),
    Ground("Stage6_2", kStarField, 1, 0x422C6C, 0x62398A, 0xF0CCF4),
    Ground("Shop",     kShop,      1, 0xC4B8DC, 0xB0A3D0, 0xEADFC8),
};
// clang-format on

const GroundTexture* Named(std::string_view name) {
  // The name must be spelled as in kGrounds: a name that is not there gives the pointer past the
  // table's end, not null.
  return std::ranges::find(kGrounds, name, &GroundTexture::name);
}

// Keeps the later grounds in the order listed, which matters where they are picked by index. The
// first ground is not added to them: stages 1 to 3 leave it out, while stages 4 to 6 name it again
// to let it return.
StageGrounds Stage(uint32_t background, std::string_view first,
                   std::initializer_list<std::string_view> later) {
  StageGrounds stage{Named(first), {}, Hex(background)};
  for (const std::string_view name : later) stage.GroundTex.push_back(Named(name));
  return stage;
}

}  // namespace

const StageGrounds& GroundsOf(int stage) {
  // Built at the first call and kept, so the returned reference stays valid. The textures listed
  // for one stage's area changes should share a scale: 2 in the first stage, 3 in the second and
  // third save for Stage3_2, and 1 from the fourth on.
  static const StageGrounds kStages[] = {
      Stage(0xF7DDB0, "Stage1", {"Stage1_1", "Stage1_2", "Stage1_3"}),
      Stage(0xBFE6E2, "Stage2", {"Stage2_1", "Stage2_2", "Stage2_3"}),
      Stage(0xC3D3DE, "Stage3", {"Stage3_1", "Stage3_2", "Stage3_3"}),
      Stage(0x232750, "Stage4", {"Stage4", "Stage4_1", "Stage4_2"}),
      Stage(0x38223F, "Stage5",
            {"Stage5", "Stage5_1", "Stage5_2", "Stage1", "Stage2", "Stage3", "Stage4", "Shop"}),
      Stage(0x1B1533, "Stage6", {"Stage6", "Stage6_1", "Stage6_2"}),
  };
  // The clamp comes before the step to a zero-based index: stage 5 reads entry 4, stage 0 becomes
  // 1 and reads entry 0, and stage 9 becomes 6 and reads entry 5.
  return kStages[std::clamp(stage, 1, static_cast<int>(std::size(kStages))) - 1];
}

}  // namespace sb
