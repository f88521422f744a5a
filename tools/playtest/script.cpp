/*
 * Turns a text script into calls on the rig and its pilot. RunScript trims each line and hands it
 * to Run as a Step, which finds the first word in kCommands and calls that handler. The handlers
 * share one Words, from which they take arguments off the front or, for an optional number, off
 * the end; what is left over makes the line fail. Errors are exceptions throughout, and RunScript
 * adds the line to them and stops. Answers go to the stream passed in, while warnings and
 * summaries go to stderr.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "desktop/app.h"
#include "desktop/models/model_library.h"
#include "game/core/database.h"
#include "game/enemies/bosses/boss.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/spells/caster.h"
#include "platform/world/time.h"
#include "playtest/autoplay.h"
#include "playtest/model_sheet.h"
#include "playtest/rig.h"
#include "playtest/state.h"

namespace sb {
namespace {

// Seconds that `until` waits when its line gives none; its help text repeats the number.
constexpr float kDefaultPatience = 60;
// The carriage return is here for scripts with Windows line ends, whose lines can keep it after
// getline.
constexpr std::string_view kBlanks = " \t\r";

// Both searches give npos on a blank text: the first is cut to the size, the second wraps to 0
// when 1 is added, and the result is empty.
std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The whole word has to be a number, so "2x" and "+3" give nothing, and so do "inf" and "nan",
// which parse but are not finite.
std::optional<float> ToNumber(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value)
                                                                           : std::nullopt;
}

// The words of a line that are still to be read.
class Words {
 public:
  explicit Words(std::string_view line) : left_(Trim(line)) {}

  std::string_view left() const { return left_; }

  std::string_view Word() { return Take(left_.find_first_of(kBlanks)); }
  // Names of controls and files may hold spaces.
  std::string_view Rest() { return Take(left_.size()); }

  float Number() {
    const std::string_view word = Word();
    if (const std::optional<float> number = ToNumber(word)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }

  float Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw std::runtime_error("time cannot be negative");
    return seconds;
  }

  // Takes a number off the end, if one stands there after a blank. "Stage1 30" gives 30 and leaves
  // "Stage1", while a lone "30" stays as the name. A name that ends in a separate number therefore
  // needs the optional one written out: "Slot 2 60".
  std::optional<float> LastNumber() {
    const size_t gap = left_.find_last_of(kBlanks);
    const std::optional<float> number = gap == left_.npos ? std::nullopt : ToNumber(left_.substr(gap + 1));
    if (number) left_ = Trim(left_.substr(0, gap));
    return number;
  }

 private:
  // What is left is trimmed after each take, so a word never starts with a blank and an empty rest
  // means that no argument is there.
  std::string_view Take(size_t length) {
    if (left_.empty()) throw std::runtime_error("an argument is missing");
    const std::string_view taken = left_.substr(0, length);
    left_ = Trim(left_.substr(taken.size()));
    return taken;
  }

  // A view into the line, which has to outlive this and the words taken from it.
  std::string_view left_;
};

struct Step {
  Rig& rig;
  Pilot& pilot;
  Words words;
  std::ostream& answers;

  // Invalid UTF-8 is replaced instead of making the dump throw, and std::endl flushes, so a
  // program reading the answers gets each at once.
  void Print(const nlohmann::json& value) {
    answers << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
};

// Until her caster of that spell has a cast out. Nothing is cast while a panel holds the run, so the bot
// answers any that comes up meanwhile.
void UntilCast(Step& step, float seconds) {
  const std::string_view name = step.words.Rest();
  const auto info = std::ranges::find(kSpells, name, &SpellInfo::word);
  if (info == std::end(kSpells)) throw std::runtime_error(fmt::format("there is no spell {}", name));
  const Caster* caster = FindWithTag("Player") ? CasterOf(info->spell) : nullptr;
  if (!caster) throw std::runtime_error("she has no such caster here");
  Autoplay bot(step.pilot, step.rig.seed());
  // A spell whose cast reports at once starts counting again within the frame.
  float counted = caster->Magic_CurTime;
  // The exchange stores the count at each look and compares it with the one before: 0.4 then 0.6
  // is no cast, 0.6 then 0.1 is one, as the count fell.
  const auto cast = [&] {
    if (Time::scale == 0) bot.AnswerPanel();
    return caster->isSummonMagic || caster->Magic_CurTime < std::exchange(counted, caster->Magic_CurTime);
  };
  if (!step.pilot.WaitUntil(cast, seconds))
    throw std::runtime_error(fmt::format("no {} was cast within {} s", name, seconds));
}

// Until a boss of that name stands on the field, while the bot plays: only a fight brings one.
void UntilBoss(Step& step, float seconds) {
  const std::string name(step.words.Rest());
  const auto standing = [&] {
    return std::ranges::any_of(TaggedNow("Enemy"), [&](const Object* enemy) {
      const EnemyAI* ai = enemy->Get<EnemyAI>();
      // Either mark makes a boss, the flag or the component, and a dead one still lying there does
      // not count.
      return ai && !ai->dead && enemy->bareName() == name && (ai->boss || enemy->Get<Boss>());
    });
  };
  if (!Autoplay(step.pilot, step.rig.seed()).Play(seconds, standing))
    throw std::runtime_error(fmt::format("no {} came within {} s", name, seconds));
}

void Until(Step& step) {
  const std::string_view what = step.words.Word();
  // The number comes off the end first, since the names below take all that is left.
  const float seconds = step.words.LastNumber().value_or(kDefaultPatience);
  if (what == "scene") return step.pilot.UntilScene(step.words.Rest(), seconds);
  if (what == "control") return step.pilot.UntilControl(step.words.Rest(), seconds);
  if (what == "cast") return UntilCast(step, seconds);
  if (what == "boss") return UntilBoss(step, seconds);
  throw std::runtime_error("expected \"scene\", \"control\", \"cast\" or \"boss\"");
}

void Move(Step& step) {
  // Braces evaluate their values from left to right, so X is read before Y; as arguments in
  // parentheses the order would be open.
  const Vec2 direction{step.words.Number(), step.words.Number()};
  step.pilot.Move(direction, step.words.Seconds());
}

void Where(Step& step) {
  const glm::ivec2 point = step.pilot.Locate(step.words.Rest());
  step.Print({point.x, point.y});
}

void Shot(Step& step) {
  const std::string_view file = step.words.Rest();
  for (const std::string& problem : step.rig.Shot(file))
    fmt::print(stderr, "warning: {}: {}\n", file, problem);
}

void Play(Step& step) {
  Autoplay bot(step.pilot, step.rig.seed());
  bot.Play(step.words.Seconds());
  fmt::print(stderr, "autoplay: {} taps, now in \"{}\"\n", bot.taps().size(), SceneName());
}

void Models(Step& step) {
  const std::string folder(step.words.Rest());
  std::filesystem::create_directories(folder);
  // Called for its effect: it opens the window and starts OpenGL if no earlier command has.
  step.rig.renderer();
  WriteModelSheets(ModelLibrary((AssetFolder() / "models").string()), folder);
}

// Enemies at the stage's present strength, as the director would bring them, but near her and of the kind
// asked for; anything else of the pools, such as a scroll or a chest, at her feet.
void Summon(Step& step) {
  // A fraction is cut off, so 2.9 brings two, and a count of 0 or less brings nothing.
  const int count = static_cast<int>(step.words.LastNumber().value_or(1));
  const std::optional<Kind> kind = KindNamed(step.words.Rest());
  if (!kind || !FindOn<RespawnEnemy>("GameController")) throw std::runtime_error("nothing of that name here");
  RespawnEnemy& director = TheController<RespawnEnemy>();
  for (int left = count; left > 0; --left) {
    EnemyAI* summoned = director.SummonEnemyType(*kind);
    Object& taken = summoned ? summoned->object() : Take(*kind);
    // What the director did not supply comes from Take and may still be an enemy; only without an
    // EnemyAI is it laid at her feet, and then it is not counted.
    if (!summoned) summoned = taken.Get<EnemyAI>();
    if (!summoned) {
      taken.SetPosition(AtHeight(ThePlayer().position(), 0));
      continue;
    }
    taken.SetPosition(PointAroundPlayer(2.5f));
    summoned->exp = director.baseExp;
    ++director.summon_count;
  }
}

// The stage's boss as the kill target brings it, with its bar, but in view a little above her.
void Boss(Step&) {
  if (!FindOn<RespawnEnemy>("GameController")) throw std::runtime_error("there is no boss here");
  RespawnEnemy& director = TheController<RespawnEnemy>();
  director.SummonBoss();
  director.summonBoss = true;
  for (Object* enemy : TaggedNow("Enemy")) {
    if (const EnemyAI* ai = enemy->Get<EnemyAI>(); ai && ai->boss) {
      enemy->SetPosition(AtHeight(ThePlayer().position(), 0) + Vec3(0, 0, 4.5f));
      return;
    }
  }
  throw std::runtime_error("this stage has no boss of its own");
}

// For a look at what only a service's answer would bring up, such as a panel of a failed sign-in.
void Show(Step& step) {
  const std::string_view name = step.words.Rest();
  for (const auto& object : World::Current().objects()) {
    if (object->name != name || object->activeSelf()) continue;
    object->SetActive(true);
    // Leaves the loop for good, so objects that the frame adds or removes cannot upset the walk
    // over them.
    return step.pilot.Frame();
  }
  throw std::runtime_error(fmt::format("\"{}\" has no hidden object called {}", SceneName(), name));
}

void SetInBackground(Step& step, bool inBackground) {
  step.rig.world().SetInBackground(inBackground);
  step.pilot.Frame();
}

struct Command {
  std::string_view name;
  // A plain function pointer, so the lambdas in the table capture nothing and all they need
  // travels in the Step.
  void (*run)(Step&);
  // What follows the name, and what it does.
  std::string_view usage, does;
};

// clang-format off
constexpr Command kCommands[] = {
    {"scene", [](Step& step) { step.pilot.Scene(step.words.Rest()); }, "NAME", "load that scene and run its first frames"},
    {"wait", [](Step& step) { step.pilot.Wait(step.words.Seconds()); }, "SECONDS", "let time pass"},
    {"until", Until, "WHAT NAME [SECONDS]", "wait for a scene, control, cast or boss of that name, the bot playing for the last two; fail after SECONDS (60)"},
    {"tap", [](Step& step) { step.pilot.Tap(step.words.Rest()); }, "NAME", "tap the control as a finger would; fail if it is hidden, off or covered"},
    {"press", [](Step& step) { step.pilot.Press(step.words.Rest()); }, "NAME", "the first half of a tap"},
    {"release", [](Step& step) { step.pilot.Release(); }, "", "the second half"},
    {"call", [](Step& step) { step.pilot.Call(step.words.Rest()); }, "NAME", "run a control's handler, shown or not"},
    {"move", Move, "X Y SECONDS", "hold the joystick"},
    {"autoplay", Play, "SECONDS", "let the bot play, until the stage is left"},
    {"back", [](Step& step) { step.pilot.Back(); }, "", "the back key"},
    {"background", [](Step& step) { SetInBackground(step, true); }, "", "leave the game"},
    {"foreground", [](Step& step) { SetInBackground(step, false); }, "", "come back to it"},
    {"record", [](Step& step) { step.answers << Serialize(Database::data) << std::endl; }, "", "print the live record, as the save file holds it"},
    {"state", [](Step& step) { step.Print(DescribeState()); }, "", "print the scene, the pause and, in a stage, her state"},
    {"controls", [](Step& step) { step.Print(step.pilot.Controls()); }, "", "print the controls that can be tapped now"},
    {"texts", [](Step& step) { step.Print(step.pilot.Texts()); }, "", "print the texts in view"},
    {"where", Where, "NAME", "print where the control is on the screen"},
    {"shot", Shot, "FILE", "write a 540 x 960 PNG"},
    {"models", Models, "FOLDER", "write contact sheets of every model"},
    {"summon", Summon, "KIND [COUNT]", "bring enemies of that kind near her, or anything else of a pool to her feet"},
    {"boss", Boss, "", "bring the stage's boss into view"},
    {"show", Show, "NAME", "show a hidden object that only a service's answer would"},
};
// clang-format on

void Run(Step step) {
  const auto command = std::ranges::find(kCommands, step.words.Word(), &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("no such command");
  command->run(step);
  // Checked after the command has run, so "back now" does press the back key before the line
  // fails.
  if (!step.words.left().empty())
    throw std::runtime_error(fmt::format("unexpected \"{}\"", step.words.left()));
}

}  // namespace

void RunScript(Rig& rig, std::istream& script, std::ostream& answers) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Skipped lines count too, so the number in an error matches the script as an editor shows it.
    ++number;
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      Run({rig, rig.pilot(), Words(line), answers});
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

std::string ScriptCommands() {
  std::string text = "Commands, one a line; blank lines and those that start with '#' are skipped:\n";
  for (const Command& command : kCommands) {
    const std::string call = fmt::format("{} {}", command.name, command.usage);
    // 25 is the length of the longest call, "until WHAT NAME [SECONDS]"; a longer one would push
    // its description out of the column.
    text += fmt::format("  {:<25} {}\n", call, command.does);
  }
  return text;
}

}  // namespace sb
