// The game's options as a player or a script gives them.
#include "desktop/command_line.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

using namespace testing;

App::Options Parsed(std::vector<std::string> arguments) {
  App::Options options;
  CLI::App cli;
  AddGameOptions(cli, options);
  std::ranges::reverse(arguments);  // CLI11 takes them last first
  cli.parse(arguments);
  return options;
}

// As `spellbloom --data-dir "$FOLDER"` with the variable never set, which must not mean the player's own
// folder.
TEST(GameOptions, AnEmptyFolderOrFileIsRefusedRatherThanTakenForTheDefault) {
  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data-dir="}, "--data-dir"},
      {{"--config", ""}, "--config"},
      {{"--data-dir", "folder", "--config="}, "--config"},
  };
  for (const auto& [arguments, named] : refused) {
    EXPECT_THAT([&given = arguments] { Parsed(given); }, ThrowsMessage<CLI::ParseError>(HasSubstr(named)))
        << arguments.back();
  }
  const App::Options options = Parsed({"--data-dir", "folder", "--config", "game.json", "--debug"});
  EXPECT_EQ(options.dataFolder, "folder");
  EXPECT_EQ(options.configFile, "game.json");
  EXPECT_TRUE(options.debug);
}

}  // namespace
}  // namespace sb
