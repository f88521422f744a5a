// Contact sheets of the icons, drawn by the game's own renderer over the panel colour that most of them sit
// on, each with its name under it.
#pragma once

#include <filesystem>

namespace sb {

class Rig;

// Writes icons_N.png into `folder` and returns how many. Leaves the rig in the last sheet's scene.
int WriteIconSheets(Rig& rig, const std::filesystem::path& folder);

}  // namespace sb
