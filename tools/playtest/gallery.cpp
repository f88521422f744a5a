/*
 * Plays scripted steps in the game, draws the screen after each picture's steps and gathers
 * whatever was wrong. WriteGallery gives each sitting a fresh data folder and rig, while a single
 * Viewer lasts through them all, so scenes, panels and problems already met count across sittings.
 * Take runs the steps, then Check gathers the faults and Report writes them out. The last sitting
 * also pictures the scenes still unseen and then makes the sheets. Finish must come last, since it
 * judges the whole and throws only once everything is written.
 */
#include "playtest/gallery.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/app.h"
#include "desktop/models/model_library.h"
#include "platform/services/services.h"
#include "playtest/icon_sheet.h"
#include "playtest/model_sheet.h"
#include "playtest/script.h"
#include "playtest/text_check.h"

namespace sb {
namespace {

// A panel that dims the screen and takes every touch, as the kit builds them, by the name of its root.
std::vector<const Object*> DimmedPanels() {
  // Closed panels are listed as well as open ones, since Check needs both. The pointers belong to
  // the world, so they are to be used at once and not kept.
  std::vector<const Object*> panels;
  for (const auto& object : World::Current().objects()) {
    const Image* dimmer = object->Get<Image>();
    if (!object->parent() && object->Get<Canvas>() && dimmer && dimmer->blocksTouch)
      panels.push_back(object.get());
  }
  return panels;
}

// What the gallery has found, and what it has yet to show.
class Viewer {
 public:
  Viewer(const std::filesystem::path& folder, std::ostream& answers) : folder_(folder), answers_(answers) {}

  void Take(Rig& rig, const Picture& picture);
  void TakeSheets(Rig& rig);
  // The scenes of the game that no picture has shown yet.
  std::vector<std::string> Unseen(const World& world) const;
  // Writes the totals; throws if anything was wrong.
  void Finish();

 private:
  void Check(Rig& rig, const std::filesystem::path& file, std::vector<std::string>& problems);
  void Report(std::string_view picture, std::vector<std::string> problems);

  std::filesystem::path folder_;
  std::ostream& answers_;
  TextCheck text_;
  // Both last for the whole gallery, so what one picture has reported stays silent in later ones.
  std::set<std::string> missingTerms_, told_;
  std::set<std::string> scenes_;
  // Whether a picture has shown it.
  std::map<std::string, bool> panels_;
  int pictures_ = 0, sheets_ = 0;
  std::vector<std::string> problems_;
};

// RunScript reads one command a line. "wait 1; tap A" becomes "wait 1" and " tap A", the second
// keeping its leading space.
std::string Semicolons(std::string_view steps) {
  std::string lines(steps);
  std::ranges::replace(lines, ';', '\n');
  return lines;
}

void Viewer::Take(Rig& rig, const Picture& picture) {
  fmt::print(stderr, "gallery: {}\n", picture.name);
  std::vector<std::string> problems;
  std::istringstream steps(Semicolons(picture.steps));
  // The script's own answers are dropped, which leaves only the gallery's JSON lines in the
  // answers.
  std::ostringstream ignored;
  // What stands on the screen after a failed step shows what was in the way.
  try {
    // A throw skips the rest of this picture's steps, but the shot is still taken and the next
    // picture goes on from there.
    RunScript(rig, steps, ignored);
  } catch (const std::exception& error) {
    problems.push_back(fmt::format("in {}, {}", SceneName(), error.what()));
  }
  Check(rig, folder_ / (picture.name + ".png"), problems);
  ++pictures_;
  Report(picture.name, std::move(problems));
}

void Viewer::Check(Rig& rig, const std::filesystem::path& file, std::vector<std::string>& problems) {
  // Only the scene on screen at the shot counts as shown, not those the steps passed through.
  scenes_.insert(SceneName());
  // The first sight of a panel enters it as false, and one open sighting makes it true for good.
  // Those left false are what Finish complains of.
  for (const Object* panel : DimmedPanels()) panels_[panel->name] |= panel->active();
  text_.Look();
  // The renderer finds again what the text check found on screen, in the same words; each is told once.
  std::set<std::string> found = text_.TakeProblems();
  for (const std::string& problem : rig.Shot(file))
    found.insert(fmt::format("in {}, {}", SceneName(), problem));
  // The text names the scene, so the same fault in another scene is told again, whereas a missing
  // term below is told once for the whole gallery.
  for (const std::string& problem : found)
    if (told_.insert(problem).second) problems.push_back(problem);
  for (const std::string& term : services().text->missing())
    if (missingTerms_.insert(term).second)
      problems.push_back(
          fmt::format("in {}, \"{}\" has no text in {}", SceneName(), term, services().text->language()));
}

void Viewer::Report(std::string_view picture, std::vector<std::string> problems) {
  for (const std::string& problem : problems) {
    fmt::print(stderr, "gallery: {}: {}\n", picture, problem);
    problems_.push_back(fmt::format("{}: {}", picture, problem));
  }
  // With `replace`, a problem quoting invalid UTF-8 is still written, where the default handler
  // would throw.
  answers_ << nlohmann::json{{"picture", std::string(picture) + ".png"},
                             {"scene", SceneName()},
                             {"problems", problems}}
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << std::endl;
}

void Viewer::TakeSheets(Rig& rig) {
  rig.renderer();
  const ModelLibrary models((AssetFolder() / "models").string());
  WriteModelSheets(models, folder_.string());
  // Model sheets are counted by their file names, icon sheets by what WriteIconSheets returns.
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    if (entry.path().filename().string().starts_with("models_")) ++sheets_;
  sheets_ += WriteIconSheets(rig, folder_);
  answers_ << nlohmann::json{{"sheets", sheets_}}.dump() << std::endl;
}

std::vector<std::string> Viewer::Unseen(const World& world) const {
  std::vector<std::string> unseen;
  for (const std::string& scene : world.SceneNames())
    if (!scenes_.contains(scene)) unseen.push_back(scene);
  return unseen;
}

void Viewer::Finish() {
  std::vector<std::string> unshown;
  for (const auto& [panel, shown] : panels_) {
    if (shown) continue;
    unshown.push_back(panel);
    problems_.push_back(fmt::format("no picture shows the panel {}", panel));
    fmt::print(stderr, "gallery: {}\n", problems_.back());
  }
  // Comes after the loop, so that the count includes the unshown panels, and before the throw, so
  // that the totals are written either way.
  answers_ << nlohmann::json{{"pictures", pictures_},
                             {"sheets", sheets_},
                             {"problems", problems_.size()},
                             {"unshownPanels", unshown}}
                  .dump()
           << std::endl;
  if (problems_.empty()) return;
  throw std::runtime_error(fmt::format("{} problems in the gallery", problems_.size()));
}

Rig::Options InFolder(Rig::Options options, const std::filesystem::path& folder, const Sitting& sitting) {
  options.dataFolder = folder;
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the Rig is built from the returned options.
  if (!sitting.save.empty()) std::ofstream(folder / "TempUser_DATA") << sitting.save;
  if (!sitting.config.empty())
    std::ofstream(options.configFile = folder / "configuration.json") << sitting.config;
  return options;
}

}  // namespace

void WriteGallery(const Rig::Options& options, std::span<const Sitting> sittings,
                  const std::filesystem::path& folder, std::ostream& answers) {
  std::filesystem::create_directories(folder);
  Viewer viewer(folder, answers);
  for (size_t index = 0; index < sittings.size(); ++index) {
    // Declared before the rig, so that it outlives it.
    const TemporaryFolder data;
    Rig rig(InFolder(options, data.path(), sittings[index]));
    for (const Picture& picture : sittings[index].pictures) viewer.Take(rig, picture);
    // The last sitting shows whatever scene the others left out, and the sheets.
    if (index + 1 < sittings.size()) {
      rig.world().Quit();
      continue;
    }
    // The list is made once, before the first Take adds to the scenes shown.
    for (const std::string& scene : viewer.Unseen(rig.world()))
      viewer.Take(rig, {.name = "scene-" + scene, .steps = "scene " + scene + "; wait 3"});
    viewer.TakeSheets(rig);
    rig.world().Quit();
  }
  viewer.Finish();
}

}  // namespace sb
