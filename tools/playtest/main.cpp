#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/campaign.h"
#include "playtest/rig.h"
#include "playtest/script.h"

namespace sb {
namespace {

void AddOptions(CLI::App& cli, Rig::Options& options) {
  cli.option_defaults()->always_capture_default();
  cli.add_option("--data-dir", options.dataFolder, "The data folder (default: a fresh temporary one)")
      ->option_text("DIR");
  cli.add_option("--seed", options.seed, "The same seed gives the same game");
  cli.add_option("--fps", options.framesPerSecond, "Frames per virtual second")->check(CLI::Range(10, 1000));
  cli.add_option("--language", options.language, "In English, such as Korean");
  cli.add_option("--config", options.configFile, "A JSON configuration file")->option_text("FILE");
  cli.add_flag("--debug", options.debug, "Show the developers' tools");
}

void AddScript(CLI::App& cli, const Rig::Options& options) {
  CLI::App* command = cli.add_subcommand("script", "Run one command a line, from FILE or standard input");
  const CLI::Option* path = command->add_option("FILE")->check(CLI::ExistingFile);
  command->callback([&options, path] {
    std::ifstream file;
    if (*path) file.open(path->as<std::string>());
    if (!file) throw std::runtime_error("cannot read " + path->as<std::string>());
    Rig rig(options);
    RunScript(rig, *path ? file : std::cin, std::cout);
    rig.world().Quit();
  });
}

void AddCampaign(CLI::App& cli, const Rig::Options& options) {
  cli.add_subcommand("campaign", "Play from an empty data folder to the ending and into the endless stage")
      ->callback([&options] {
        Rig rig(options);
        Campaign(rig).Play(std::cout);
        rig.world().Quit();
      });
}

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
  sb::Rig::Options options;
  CLI::App cli("Plays Spellbloom without hands, on a virtual clock.", "spellbloom-playtest");
  cli.require_subcommand(1);
  sb::AddOptions(cli, options);
  sb::AddScript(cli, options);
  sb::AddCampaign(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return cli.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "spellbloom-playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
