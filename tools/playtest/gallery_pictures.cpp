// What the gallery shows, in the order a player meets it.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "game/run/lookup.h"
#include "game/run/spells/spell.h"
#include "playtest/gallery.h"

namespace sb {
namespace {

using Json = nlohmann::json;

// Finds a field's name by its address: each field of a blank record is compared with the one that
// `field` points to in that same record, and the key of the match is the name. The addresses are
// compared as void pointers because the fields differ in type. Without a match the name stays
// empty, and `field` must not be null.
std::string FieldName(bool Data::*field) {
  Data record;
  std::string name;
  ForEachField(record, [&](std::string_view key, const auto& value) {
    if (static_cast<const void*>(&value) == &(record.*field)) name = key;
  });
  return name;
}

// Past the first play and its tutorial, at the first stage, with a little in her pockets.
Json Regular() {
  // The base of the other saves. Two of these flags are turned back where their panels are wanted:
  // Tutorial_Gem in Tutorial and Confirm5Stage in BeforeTheLastStage.
  return {{"FirstPlay", false},    {"Agree", true},     {"EndFirstPlay", true}, {"Tutorial_Gem", true},
          {"Confirm5Stage", true}, {"Mail_New", false}, {"Coin", 12480},        {"Level1_Gem", 640}};
}

// Every stage open, every spell, mage and story page hers, and plenty to spend.
Json Seasoned() {
  // The update replaces what Regular has set, so Coin goes from 12480 to 1250000, and the loop
  // below raises Level1_Gem from 640 to 4000.
  Json save = Regular();
  save.update({{"Stage", 6},
               {"Coin", 1'250'000},
               {"_PlayerMaxHP", 2400},
               {"_PlayerMaxHP_Level", 27},
               {"_GenerationHP", 0.02},
               {"_GenerationHP_Level", 20},
               {"EnemySoul", 900},
               {"MagneticItem_Pay", true},
               {"Character1_Purcase", true},
               {"Character2_Purcase", true}});
  for (int level = 1; level <= 5; ++level) {
    save[fmt::format("Level{}_Gem", level)] = 4000;
    save[fmt::format("History_Stage{}_Step", level)] = 5;
    save[fmt::format("Stage{}_Mask", level)] = false;
  }
  // A spell with no purchase field has a null pointer here, which FieldName could not follow.
  for (const SpellInfo& info : kSpells)
    if (info.purchase) save[FieldName(info.purchase)] = true;
  for (const char* spell : {"ShadowBeam", "StormWall", "LightCleave", "BloodSmash"})
    save[std::string(spell) + "_Lock"] = false;
  // As a player has raised them on her way here.
  save.update({{"BaseDamage_Gem", 4'096'000},
               {"BaseMagicDamage", 8.9},
               {"BaseMagicDamage_Level", 13},
               {"Armor_Gem", 1'024'000},
               {"Armor", 0.7},
               {"Armor_Level", 10},
               {"Evasion_Gem", 512'000},
               {"Evasion", 20},
               {"Evasion_Level", 10},
               {"Buff_MaxTime_Gem", 256'000},
               {"Buff_MaxTime", 260},
               {"Buff_MaxTime_Level", 9}});
  return save;
}

// Works on its own copy, so the base save stays as it was. Where both hold a key, the value in
// `changes` wins.
Json With(Json save, const Json& changes) {
  save.update(changes);
  return save;
}

// A fresh home scene, and then `taps`, each given time to pop in.
std::string Home(std::string_view taps = {}) {
  // Home("tap A; tap B") gives "scene HomeScene; wait 1.5; tap A; wait 1;  tap B; wait 1".
  // Entering the scene anew clears away whatever the picture before had open, so a picture that
  // begins with Home does not depend on its neighbours.
  std::string steps = "scene HomeScene; wait 1.5";
  for (size_t start = 0; start < taps.size();) {
    // After the last semicolon `find` gives npos, which the minimum brings down to the end of the
    // text. `start` then lands one past the end and the loop stops.
    const size_t end = std::min(taps.find(';', start), taps.size());
    steps += fmt::format("; {}; wait 1", taps.substr(start, end - start));
    start = end + 1;
  }
  return steps;
}

// A fresh stage with its opening panels closed, the first bonus left and whatever comes next answered by the
// bot. Without a magnet she is offered one.
std::string Run(int stage, std::string_view then, bool magnet = true) {
  // `magnet` only says what the save already holds, since it decides whether the offer has to be
  // closed. It must be false for a save without MagneticItem_Pay, as in Outnumbered and
  // SpellsInAction, and true for one that has it, as in Fields and Bosses. The inserted tap ends
  // with its own semicolon, so that leaving it out keeps the script well formed.
  return fmt::format(
      "scene Stage{}; until control StartPanel::CloseStartPanel 5; tap StartPanel::CloseStartPanel; {}"
      "until control ResetPanel_Levelup_First::ClosePanel 5; tap ResetPanel_Levelup_First::ClosePanel; "
      "autoplay 1.5; {}",
      stage, magnet ? "" : "tap SuggestionPackage::ClosePanel_Mag; ", then);
}

// One unbroken path without a save, so each picture relies on the ones before it: "intro-loading"
// taps the button that "intro-agreement" waited for. A step put in or taken out shifts all that
// follow.
Sitting FirstLaunch() {
  return {
      .pictures = {
          {"start-publisher", "wait 1.5"},
          {"start-rest-your-eyes", "wait 2"},
          {"start-logo", "until scene Logo 10; wait 3"},
          {"intro-agreement", "until control AgreeManager::OkButton 20; wait 2"},
          {"intro-loading", "tap AgreeManager::OkButton; wait 1"},
          {"opening-first-words", "until scene Opening 20; wait 1.5"},
          {"opening-later", "wait 8.5"},
          {"home-first-gift", "until scene HomeScene 90; wait 2"},
          {"home-first", "tap CloseFirstUser_Panel; wait 2"},
          {"first-run-start",
           "tap StageButton::PushReadyButton; wait 1; tap StageButton::SelectStage(0); wait 0.5; "
           "tap StageButton::PushStartButton; until control StartPanel::CloseStartPanel 10; wait 1"},
          {"first-run-head-start",
           "tap StartPanel::CloseStartPanel; until control ResetPanel_Levelup_First::ClosePanel 5; wait 1"},
          {"first-run-level-up",
           "tap ResetPanel_Levelup_First::ClosePanel; until control ResetPanel_Levelup::ChooseReward_0 10; "
           "wait 1"},
      }};
}

// Home after the first run: the keeper shows her round the upgrades and the shop.
Sitting Tutorial() {
  // The keeper's round starts only from a fresh home scene, and each later picture taps the button
  // that the one before has brought up. Home adds its own pause to the "wait 1" given as a tap, so
  // the first picture is taken 1.5 + 1 + 1 = 3.5 seconds in.
  return {.save = With(Regular(), {{"Tutorial_Gem", false}, {"Coin", 0}, {"Level1_Gem", 0}}).dump(),
          .pictures = {
              {"tutorial-gem-tab", Home("wait 1")},
              {"tutorial-gem-upgrade", "tap TutorialManager::Tutorial_2_go; wait 1"},
              {"tutorial-gold-upgrade", "tap TutorialManager::Tutorial_Gem_3_1_Go; wait 1.5"},
              {"tutorial-shop", "tap TutorialManager::Tutorial_Gem_3_2_Go; wait 2"},
              {"tutorial-gem-page", "tap TutorialManager::Tutorial_Gem_4_Go; wait 2"},
              {"tutorial-done", "tap TutorialManager::Tutorial_Gem_4_GemButton; wait 1"},
          }};
}

Sitting NotSignedIn() {
  // InFolder writes this configuration into the sitting's own folder and points the rig at it, so
  // the other sittings keep the tool's. The update notice has to be cancelled before the intro
  // behind it can be pictured.
  return {.save = Regular().dump(),
          .config = R"({"signIn": false, "remoteConfig": {"CheckVersion": 99, "UpdateType": "weak"}})",
          .pictures = {
              {"intro-update", "until scene Intro 20; wait 3"},
              {"intro-signed-in-later", "tap UpdateManager::CancelUpdate; wait 1"},
              // The hub signs her in before the intro is built, so nothing leads here.
              {"intro-not-signed-in", "show NotLogged; wait 1"},
          }};
}

Sitting FirstStage() {
  // Goes through the opening panels by hand instead of by Run, because here each of them is a
  // picture. From "home-stage-chosen" on it is a single run, so every picture first closes or
  // answers what the last one showed: "stage1-scroll" shuts the settings and then the pause panel
  // beneath them before it summons anything.
  return {.save = Regular().dump(),
          .pictures = {
              {"home", Home()},
              {"home-stage-select", Home("tap StageButton::PushReadyButton")},
              {"home-stage-chosen", "tap StageButton::SelectStage(0); wait 1"},
              {"stage1-start", "tap StageButton::PushStartButton; until scene Stage1 10; wait 1.5"},
              {"stage1-magnet-offer", "tap StartPanel::CloseStartPanel; wait 1"},
              {"stage1-head-start",
               "tap SuggestionPackage::ClosePanel_Mag; until control ResetPanel_Levelup_First::ClosePanel 5; "
               "wait 1"},
              {"stage1-level-up",
               "tap ResetPanel_Levelup_First::ClosePanel; until control ResetPanel_Levelup::ChooseReward_0 "
               "20; wait 1"},
              {"stage1-run", "tap ResetPanel_Levelup::ChooseReward_0; autoplay 8"},
              {"stage1-pause", "tap GameManager::PauseIfPlaying; wait 1"},
              {"stage1-pause-settings", "tap OpenControlPanel::Open_ControlPanel; wait 1"},
              {"stage1-scroll",
               "tap ControlPanel::ControlPanel_Close; tap PausePanel::AgainPlay; wait 0.5; "
               "summon MagicScroll; until control ResetPanel_ChoiceMagic::ChooseReward_0 5; wait 1"},
              {"stage1-next-stage",
               "tap ResetPanel_ChoiceMagic::ChooseReward_0; wait 0.5; summon Scorpling_Yellow 6; "
               "until control ResetNextStageChoice::ChooseReward_0 60; wait 1.5"},
              {"stage1-soul-shop",
               "tap ResetNextStageChoice::ChooseReward_0; autoplay 3; summon God; "
               "until control SoulShop_Panel::ChooseReward_7 10; wait 1"},
              {"stage1-ad-break", "tap SoulShop_Panel::ChooseReward_7; wait 1; show ADBreakPanel; wait 1"},
          }};
}

// A crowd she cannot thin: her ball barely scratches, so the curse runs its course and the crowd wins. Her
// health lasts past the first countdown and not much longer.
Sitting Outnumbered() {
  // The numbers hold the later pictures together. She must outlast the 32 seconds of
  // "stage1-cursed" to open the curse's explanation, and yet fall while "stage1-fallen" is still
  // waiting for the die button. A change to her damage, her health or the size of the crowd can
  // upset either.
  return {.save = With(Regular(), {{"MagicBall_damage", 0.01}, {"_PlayerMaxHP_Level", 8}}).dump(),
          .pictures = {
              {"stage1-curse",
               Run(1, "summon Scorpling_Yellow 45; until control Cursemovespeed_Panel::Curse_Panel 5; wait 1",
                   false)},
              {"stage1-cursed", "tap Cursemovespeed_Panel::Curse_Panel; wait 32"},
              {"stage1-curse-info", "tap VoduraCurse_Info::OpenCurseInfo; wait 1"},
              {"stage1-fallen",
               "tap VoduraCurse_Info::CloseCureseInfo; until control GameManager::DieButton 90; wait 1"},
          }};
}

Sitting Seasoned(std::vector<Picture> pictures) {
  // Not the save of the same name: called with pictures it makes a sitting, called with nothing it
  // gives the JSON used here.
  return {.save = Seasoned().dump(), .pictures = std::move(pictures)};
}

Sitting HomePanels() {
  // Entries that start with Home stand alone, while the others go on from the entry above:
  // "shop-gems" needs the shop that "shop-useful" opened, and "wheel-won" the spin begun in
  // "wheel-spinning". Keep such groups together and in order.
  std::vector<Picture> pictures = {
      {"home-seasoned", Home()},
      {"home-greeting", "tap Waiting::Greet; wait 0.4"},
      {"shop-useful", Home("tap MenuButton::OpenShop")},
      {"shop-gems", "tap ShopControl::ButtonGems; wait 1"},
      {"shop-gold", "tap ShopControl::ButtonGolds; wait 1"},
      {"shop-mages", "tap ShopControl::ButtonCharacter; wait 1"},
      {"shop-endless", "tap ShopControl::ButtonInfinity; wait 1"},
      {"wheel", Home("tap OpenWheelPanel")},
      {"wheel-spinning", "tap RouletteTouch; wait 1.5"},
      {"wheel-won", "wait 1.5"},
      {"exchange", Home("tap ExchangeGem::LoadExchangeGemPanel")},
      {"mail", Home("tap MailButton::OpenMail")},
      {"mages", Home("tap MenuButton::OpenEvent")},
      {"story-archive", Home("tap HistoryButton::OpneHistory")},
  };
  // For stage 3 this opens the archive and then its third stage, with a second's wait after each
  // tap.
  for (int stage = 1; stage <= 5; ++stage)
    pictures.push_back(
        {fmt::format("story-archive-stage{}", stage),
         Home(fmt::format("tap HistoryButton::OpneHistory; tap CTRL_History::OpenHistoryStage({})", stage))});
  pictures.insert(
      pictures.end(),
      {
          {"settings", Home("tap OpenControlPanel::Open_ControlPanel")},
          {"settings-language", "tap LanguageSetting::open_SelectLanguage_Panel; wait 1"},
          {"settings-joystick",
           Home("tap OpenControlPanel::Open_ControlPanel; tap ControlPanel::OpenSettingPanel")},
          {"settings-cloud", Home("tap OpenControlPanel::Open_ControlPanel; tap CloudButton::OpenCloud")},
          {"settings-cloud-saving", "tap CloudPanel::Save; wait 0.5"},
          {"settings-cloud-load", "wait 5; tap CloudPanel::Load; wait 1"},
          {"upgrades-hp", Home("tap HPUpgrade")},
          {"upgrades-gems", Home("tap GemUpgrade")},
      });
  // Each word is both the control to tap and the end of the picture's name. The list is kept by
  // hand, so a new tab must be added here to get its picture.
  for (const char* tab :
       {"MagicBall", "EarthSpike", "ArcaneChargeBlast", "OrbitSphere", "StrikeThunder", "StrikeSphereBlast",
        "StoneShield", "ShadowBeam", "StormWall", "LightCleave", "BloodSmash"})
    pictures.push_back({fmt::format("upgrades-{}", tab), Home(fmt::format("tap {}", tab))});
  pictures.insert(pictures.end(),
                  {
                      {"upgrades-magic-reset", Home("tap MagicBall; tap OpenMagicReset")},
                      {"upgrades-magic-reset-confirm", "tap MagicReset::MagicBallReset_Button; wait 1"},
                      {"home-endless", Home("tap StageButton::PushReadyButton_Infinity")},
                  });
  return Seasoned(std::move(pictures));
}

Sitting BeforeTheLastStage() {
  // Puts Stage back from 6 to 5 and leaves the confirmation open, so home greets her with it. The
  // second picture must tap it away before the stage button can be reached.
  return {.save = With(Seasoned(), {{"Stage", 5}, {"Confirm5Stage", false}}).dump(),
          .pictures = {{"home-last-road", Home()},
                       {"home-stage-select-all",
                        "tap GameManager::Confirm5Stage; wait 1; "
                        "tap StageButton::PushReadyButton; wait 1"}}};
}

// Each spell alone but for the magic ball, casting often, among enemies enough to show what it hits.
struct SpellShow {
  Spell spell;
  const char* coolDown;  // the record's field
  float after;           // seconds from the cast to the picture
};

// The cooldown keys are written out because they follow no single spelling and do not always carry
// the spell's name: StoneShield's is EarthShield_coolTime. The delays differ because each effect
// is at its most visible at another moment after the cast.
constexpr SpellShow kSpellShows[] = {
    {Spell::MagicBall, "MagicBall_coolTime", 0.1f},
    {Spell::EarthSpike, "EarthSpike_cooltime", 0.3f},
    {Spell::ArcaneChargeBlast, "ArcaneChargeBlast_coolTime", 0.8f},
    {Spell::OrbitSphere, "OrbitSphere_MakeTime", 0.5f},
    {Spell::StrikeThunder, "LightningPillarBlast_Magic_CoolTime", 0.8f},
    {Spell::StrikeFireSphere, "StrikeSphereBlast_coolTime", 0.8f},
    {Spell::StoneShield, "EarthShield_coolTime", 0.9f},
    {Spell::ShadowBeam, "ShadowBeam_CoolTime", 0.15f},
    {Spell::StormWall, "StormWall_CoolTime", 0.6f},
    {Spell::LightCleave, "LightCleave_Cooltime", 0.3f},
    {Spell::BloodSmash, "Bloodsmash_CoolTime", 0.4f},
};
// `equal` compares the lengths too, so a spell added to kSpells stops the build until it has a row
// here, in the same place.
static_assert(std::ranges::equal(kSpellShows, kSpells, {}, &SpellShow::spell, &SpellInfo::spell),
              "every spell is pictured, in the order of the spells");

std::vector<Sitting> SpellsInAction() {
  std::vector<Sitting> sittings;
  // Each of the eleven spells gets a sitting, and so a launch and a save, of its own. That keeps
  // the spells unlocked for one picture out of the next.
  for (const SpellShow& show : kSpellShows) {
    const SpellInfo& info = InfoOf(show.spell);
    // The meadow's kill target lies far enough off that no next-stage choice gets in the way.
    Json save = With(Regular(), {{"Stage", 2}, {show.coolDown, 2}});
    // Only some spells have a purchase field, whereas the lock is lifted for all of them by a key
    // built from the spell's word.
    if (info.purchase) save[FieldName(info.purchase)] = true;
    save[std::string(info.word) + "_Lock"] = false;
    // For a delay of 0.3 the steps end in "until cast", the spell's word, then "8; wait 0.3", so
    // the shot is timed from the cast and not from the start of the run. The last argument is
    // false because this save has no magnet.
    sittings.push_back(
        {.save = save.dump(),
         .pictures = {{"spell-" + std::string(info.word),
                       Run(2,
                           fmt::format("summon Seed 12; summon Bee 6; until cast {} 8; wait {}", info.word,
                                       show.after),
                           false)}}});
  }
  return sittings;
}

// A seasoned mage fells each king within seconds, which shows the clear.
Sitting Fields() {
  std::vector<Picture> pictures;
  for (int stage = 1; stage <= kEndlessStage; ++stage) {
    pictures.push_back({fmt::format("stage{}-field", stage), Run(stage, "autoplay 20")});
    // Goes on in the run that the field picture has just started, so the two must stay next to
    // each other. The final stage gets only its field here, as TheLastRoad shows its bosses and
    // its clear.
    if (stage < kFinalStage) pictures.push_back({fmt::format("stage{}-clear", stage), "boss; wait 5"});
  }
  return Seasoned(std::move(pictures));
}

// A mage who can take a beating but hits no harder than a beginner, so that every boss stands in view.
Sitting Bosses() {
  std::vector<Picture> pictures;
  for (int stage = 1; stage < kFinalStage; ++stage)
    pictures.push_back({fmt::format("stage{}-boss", stage), Run(stage, "boss; wait 2.5")});
  // Built on Regular and not on Seasoned, since only the health is to grow: the upgraded damage
  // would fell the boss before the shot. The paid magnet matches Run's default, which expects no
  // offer.
  return {
      .save =
          With(Regular(),
               {{"Stage", 5}, {"_PlayerMaxHP", 3000}, {"_PlayerMaxHP_Level", 30}, {"MagneticItem_Pay", true}})
              .dump(),
      .pictures = std::move(pictures)};
}

// The demon king's road played through by a mage strong enough to take his hit points in sizeable bites, but
// not at once, with a picture as each of his forms and the kings who serve him steps up.
Sitting TheLastRoad() {
  std::vector<Picture> pictures = {{"stage5-start", "scene Stage5; wait 1.5"}};
  // In the order in which they step up. Each picture starts waiting where the last one ended, so a
  // boss listed too late would already have come and gone. The names go both into the file names
  // and into the script, and must be the ones that the script's `boss` condition knows.
  constexpr const char* kSteps[] = {"DeathMage", "ScorpionKing", "SunfloraPixie", "Nightmare",
                                    "SnakeNaga", "Wraith",       "Death"};
  pictures.push_back({"stage5-first-step", "tap StartPanel::CloseStartPanel; wait 0.5"});
  for (const char* boss : kSteps)
    pictures.push_back({fmt::format("stage5-{}", boss), fmt::format("until boss {} 900; wait 0.5", boss)});
  pictures.push_back({"stage5-clear", "until control EndBossTxt::SkipHome 300; wait 1"});
  // Strong enough to reach the end, but weaker hits would draw the road out past the waits above,
  // and much stronger ones could end a form before its picture.
  return {.save = With(Regular(), {{"Stage", 5},
                                   {"MagicBall_damage", 1'000'000},
                                   {"MagicBall_count", 4},
                                   {"MagicBall_coolTime", 0.3},
                                   {"_PlayerMaxHP_Level", 40},
                                   {"_GenerationHP", 0.05},
                                   {"MagneticItem_Pay", true},
                                   // The light that strips the Wraith of his many lives.
                                   {"LightCleave_Purchase", true},
                                   {"LightCleave_Lock", false},
                                   {"LightCleave_UndeadCount", 60},
                                   {"LightCleave_Cooltime", 2}})
                      .dump(),
          .pictures = std::move(pictures)};
}

Sitting Story() {
  std::vector<Picture> pictures;
  for (int stage = 1; stage <= 5; ++stage) {
    pictures.push_back(
        {fmt::format("after{}-start", stage), fmt::format("scene After{}Stage; wait 2", stage)});
    // Goes on in the same scene, so it shows the story 2 + 15 = 17 seconds in.
    pictures.push_back({fmt::format("after{}-later", stage), "wait 15"});
  }
  return Seasoned(std::move(pictures));
}

}  // namespace

std::vector<Sitting> GallerySittings(bool debug) {
  // The order matters at the end: WriteGallery uses the last sitting for the scenes no picture has
  // shown and for the sheets. That is Story, or the cheat panel in a debug edition, and both start
  // from the seasoned save. A sitting appended after them would take over that task with its own
  // save.
  std::vector<Sitting> sittings = {FirstLaunch(), Tutorial(),   NotSignedIn(),       FirstStage(),
                                   Outnumbered(), HomePanels(), BeforeTheLastStage()};
  std::ranges::move(SpellsInAction(), std::back_inserter(sittings));
  sittings.push_back(Fields());
  sittings.push_back(Bosses());
  sittings.push_back(TheLastRoad());
  sittings.push_back(Story());
  if (debug) sittings.push_back(Seasoned({{"debug-cheats", Home("tap OpenCheatPanel")}}));
  return sittings;
}

}  // namespace sb
