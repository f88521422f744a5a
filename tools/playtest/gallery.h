// Pictures of the whole game for judging it by eye: every scene, panel, spell in action and boss, and contact
// sheets of all models and icons. Each picture is read as a translator would (text_check.h) and as the
// renderer draws it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "playtest/rig.h"

namespace sb {

struct Picture {
  // Of its file, less ".png".
  std::string name;
  // Script commands, separated by semicolons, that lead from the launch to what is pictured.
  std::string steps;
};

// One launch on one save, and what is pictured in it, in order: a picture goes on from where the one
// before it left the game.
struct Sitting {
  // The save file's content; empty for a first launch.
  std::string save;
  // The content of a configuration file for this sitting alone; empty for the one given to the tool.
  std::string config;
  std::vector<Picture> pictures;
};

// Every sitting of the gallery, with the developers' tools in a debug edition. A scene that none of them
// shows gets a picture of its own.
std::vector<Sitting> GallerySittings(bool debug);

// Takes the sittings' pictures and the sheets into `folder`, printing a line for each. Throws, after all are
// written, if a term had no text in the language, a character no glyph, a text no room in its box, an icon
// or a model no file, a step failed, or a scene or panel no picture.
void WriteGallery(const Rig::Options& options, std::span<const Sitting> sittings,
                  const std::filesystem::path& folder, std::ostream& answers);

}  // namespace sb
