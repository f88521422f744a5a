#include "desktop/command_line.h"

namespace sb {

const CLI::Validator kNotEmpty(
    [](const std::string& text) {
      return text.empty() ? "must not be empty (leave the option out for the default)" : std::string();
    },
    "");

void AddGameOptions(CLI::App& cli, App::Options& options) {
  cli.add_option("--data-dir", options.dataFolder,
                 "Where progress is kept (default: ~/.local/share/spellbloom)")
      ->type_name("DIR")
      ->check(kNotEmpty);
  cli.add_option("--config", options.configFile, "A JSON configuration file")
      ->type_name("FILE")
      ->check(kNotEmpty);
  cli.add_flag("--debug", options.debug, "Show the developers' tools");
}

}  // namespace sb
