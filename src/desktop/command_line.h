// The game's options, and what the playtest tool takes of them.
#pragma once

#include <CLI/CLI.hpp>

#include "desktop/app.h"

namespace sb {

// For a folder, file or name that the option's absence already stands for: given empty, as by a variable that
// was never set, it would quietly mean the default, which may be the player's own folder.
extern const CLI::Validator kNotEmpty;

void AddGameOptions(CLI::App& cli, App::Options& options);

}  // namespace sb
