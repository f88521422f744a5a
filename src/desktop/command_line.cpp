/*
 * Declares the game's command-line options on a parser and ties each to a field of the options,
 * which must still exist when the parser runs.
 */
#include "desktop/command_line.h"

#include <fmt/core.h>

namespace sb {
namespace {

// The folder that the game would use here, as the environment has it.
std::string DataFolderHelp() {
  try {
    return fmt::format("Where progress is kept (default: {})", DefaultDataFolder().string());
  } catch (const std::runtime_error&) {
    return "Where progress is kept (needed here: there is no home folder)";
  }
}

}  // namespace

// CLI11 takes an empty result as a pass and any other text as the error to show.
const CLI::Validator kNotEmpty(
    [](const std::string& text) {
      return text.empty() ? "must not be empty (leave the option out for the default)" : std::string();
    },
    "");

void AddGameOptions(CLI::App& cli, App::Options& options) {
  // The help text is built even when nobody asks for it, so DataFolderHelp catches the missing
  // home folder itself.
  cli.add_option("--data-dir", options.dataFolder, DataFolderHelp())->type_name("DIR")->check(kNotEmpty);
  cli.add_option("--config", options.configFile, "A JSON configuration file")
      ->type_name("FILE")
      ->check(kNotEmpty);
  cli.add_flag("--debug", options.debug, "Show the developers' tools");
}

}  // namespace sb
