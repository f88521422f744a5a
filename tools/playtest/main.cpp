/*
 * Reads the command line and runs one subcommand against the game. Each Add function only
 * registers its options and a callback; the callbacks run inside cli.parse, once the values are
 * in, and write their results to standard output. They all refer to the one Options object in
 * main, which therefore has to outlive the parse. Whatever they throw ends in main's own handler,
 * as a message and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/monkey.h"
#include "playtest/rig.h"
#include "playtest/scene_tour.h"
#include "playtest/script.h"

namespace sb {
namespace {

// CLI11 lets NaN pass as positive and wraps a negative whole number round to a huge one.
const CLI::Validator kFinitePositive(
    [](const std::string& text) -> std::string {
      double number = 0;
      // "nan" and "inf" can be read as numbers but are stopped by isfinite, "0" and "-3" by the
      // last test. An empty answer tells CLI11 that the value is accepted.
      if (!CLI::detail::lexical_cast(text, number) || !std::isfinite(number) || number <= 0)
        return "must be a finite number above 0, not " + text;
      return "";
    },
    "POSITIVE");
const CLI::Validator kWhole(
    [](const std::string& text) -> std::string {
      // Looks at the text before any conversion, so "-1", "1.5" and an empty value are all
      // refused.
      if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return "must be a whole number from 0 up, not " + text;
      return "";
    },
    "UINT");

void AddOptions(CLI::App& cli, Rig::Options& options) {
  // Applies only to options added afterwards, and subcommands take it over when they are created.
  // So it stands first here, and AddOptions comes before the other Add functions in main.
  cli.option_defaults()->always_capture_default();
  cli.add_option("--data-dir", options.dataFolder, "The data folder (default: a fresh temporary one)")
      ->option_text("DIR");
  cli.add_option("--seed", options.seed, "The same seed gives the same game")->check(kWhole);
  cli.add_option("--fps", options.framesPerSecond, "Frames per virtual second")->check(CLI::Range(10, 1000));
  cli.add_option("--language", options.language, "In English, such as Korean");
  cli.add_option("--config", options.configFile, "A JSON configuration file")->option_text("FILE");
  cli.add_flag("--debug", options.debug, "Show the developers' tools");
}

void AddScript(CLI::App& cli, const Rig::Options& options) {
  CLI::App* command = cli.add_subcommand("script", "Run one command a line, from FILE or standard input");
  const CLI::Option* path = command->add_option("FILE")->check(CLI::ExistingFile);
  // `path` points to an option that the command owns, and is true only if a file was named.
  command->callback([&options, path] {
    std::ifstream file;
    if (*path) file.open(path->as<std::string>());
    // A stream that was never opened is not in a failed state, so reading from standard input
    // passes this test. It comes before the rig, so an unreadable file does not cost a launch.
    if (!file) throw std::runtime_error("cannot read " + path->as<std::string>());
    Rig rig(options);
    RunScript(rig, *path ? file : std::cin, std::cout);
    rig.world().Quit();
  });
}

void AddBench(CLI::App& cli, const Rig::Options& options) {
  // Shared because this function returns before the parse: CLI11 writes into the fields later and
  // the callback reads them after that. The copy held by the callback keeps them alive. AddScenes
  // and AddMonkey do the same.
  const auto bench = std::make_shared<BenchOptions>();
  CLI::App* command = cli.add_subcommand("bench", "Measure what a crowd costs in the endless stage");
  command->add_option("--enemies", bench->enemies, "The crowd kept alive")->check(CLI::Range(1, 100'000));
  command->add_flag("--draw", bench->draw, "Draw every frame off screen too");
  command
      ->add_option("--seconds", bench->measuredSeconds,
                   "Game seconds measured, after ten that settle the crowd")
      ->check(kFinitePositive);
  command->callback([&options, bench] {
    Rig rig(options);
    std::cout << RunBench(rig, *bench).dump() << std::endl;
    rig.world().Quit();
  });
}

void AddScenes(CLI::App& cli, const Rig::Options& options) {
  const auto tour = std::make_shared<TourOptions>();
  CLI::App* command =
      cli.add_subcommand("scenes", "Go through the scenes a player sees, again and again, watching memory");
  command->add_option("--changes", tour->changes, "Scene changes to make")->check(CLI::Range(1, 100'000));
  command->add_flag("--draw", tour->draw, "Draw every frame off screen too");
  command->add_option("--stay", tour->stay, "Seconds in each scene")->check(kFinitePositive);
  command->callback([&options, tour] {
    Rig rig(options);
    std::cout << TourScenes(rig, *tour).dump() << std::endl;
    rig.world().Quit();
  });
}

void AddMonkey(CLI::App& cli, const Rig::Options& options) {
  CLI::App* command =
      cli.add_subcommand("monkey", "Random taps, drags, back keys and trips to the background");
  auto minutes = std::make_shared<double>(1);
  auto save = std::make_shared<std::string>();
  command->add_option("--minutes", *minutes, "Virtual minutes to play")->required()->check(kFinitePositive);
  command->add_option("--save", *save, "A record to start from, put into the data folder first")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  auto shot = std::make_shared<std::string>();
  command->add_option("--shot", *shot, "Where to draw the screen if a fault is found")->option_text("FILE");
  command->callback([&options, minutes, save, shot] {
    Monkey monkey(options, *save);
    // Set before Play, during which a fault may turn up; it stays empty if no file was named.
    monkey.faultShot = *shot;
    monkey.Play(*minutes);
    std::cout << monkey.Report().dump() << std::endl;
  });
}

void AddGallery(CLI::App& cli, const Rig::Options& options) {
  CLI::App* command =
      cli.add_subcommand("gallery", "Picture every scene, panel, spell and boss, and check their texts");
  const CLI::Option* folder = command->add_option("DIR", "Where the pictures go")->required();
  // The sittings are chosen inside the callback because --debug has no value until the parse is
  // done.
  command->callback([&options, folder] {
    WriteGallery(options, GallerySittings(options.debug), folder->as<std::string>(), std::cout);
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

// The handler belongs to the whole function, so it also catches errors from setting up the
// options.
int main(int argc, char** argv) try {
  sb::Rig::Options options;
  CLI::App cli("Plays Spellbloom without hands, on a virtual clock.", "spellbloom-playtest");
  cli.require_subcommand(1);
  sb::AddOptions(cli, options);
  sb::AddScript(cli, options);
  sb::AddBench(cli, options);
  sb::AddScenes(cli, options);
  sb::AddMonkey(cli, options);
  sb::AddGallery(cli, options);
  sb::AddCampaign(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help is thrown as a Success, and `exit` prints it and returns zero. Real parse errors are
    // not caught here and go on to the outer handler.
    return cli.exit(request);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "spellbloom-playtest: {}\n", error.what());
  return EXIT_FAILURE;
}
