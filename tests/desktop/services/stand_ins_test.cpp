// The local boards and cloud copy, over files that a hand or a bad disk has spoilt.
#include "desktop/services/stand_ins.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "playtest/rig.h"
#include "support/fakes.h"

namespace sb {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class SpoiltSocialFiles : public Test {
 protected:
  SpoiltSocialFiles() { services.log = std::make_unique<FakeLog>(); }

  // The cast holds because the constructor puts a FakeLog there; a test that swaps in another kind
  // of log must not call this.
  FakeLog& log() const { return static_cast<FakeLog&>(*services.log); }
  void Write(std::string_view name, const std::string& bytes) const {
    std::ofstream(folder.path() / name) << bytes;
  }
  // A file that cannot be read gives an empty text, just as an empty file does.
  std::string Read(std::string_view name) const {
    const Files::Content content = ReadFile(folder.path() / name);
    return content.bytes.value_or("");
  }
  // Signs in and lets the answers come.
  LocalSocial& SignedIn() {
    social.SignIn([](bool) {});
    // The tests poll once more after their own requests, and only then look at the answers.
    social.Poll(0);
    return social;
  }

  Services services;
  // Members are built in the order they are declared, and social takes its path from folder, so
  // folder must stay above it.
  TemporaryFolder folder;
  LocalSocial social{folder.path(), true};
};

// Deep enough to exhaust the stack of a writer that recurses.
const std::string kDeep = std::string(1'000'000, '[') + std::string(1'000'000, ']');

// The boards are spoilt by nesting at the top, by nesting inside one board, by being an array, and
// by breaking off early. kDeep has matching brackets, so its depth is what rules it out.
TEST_F(SpoiltSocialFiles, BoardsThatCannotBeUsedAreSetAsideAndStartAfresh) {
  for (const std::string& spoilt :
       {kDeep, R"({"board-9": )" + kDeep + "}", std::string("[1, 2]"), std::string("{")}) {
    // Only the start is shown, since kDeep is two million characters long.
    SCOPED_TRACE(spoilt.substr(0, 20));
    // The name expected for the spoilt file ends in -1, so each round needs an empty folder. The
    // same social serves all rounds and so has to read the boards from disk again each time.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    Write("leaderboards.json", spoilt);
    log().errors.clear();
    // Empty means that no answer came, which is different from an answer of false.
    std::optional<bool> kept;
    SignedIn().ReportScore("board-1", 12, [&](bool success) { kept = success; });
    social.Poll(0);
    EXPECT_EQ(kept, true);
    EXPECT_EQ(nlohmann::json::parse(Read("leaderboards.json")), nlohmann::json({{"board-1", 12}}));
    // The file set aside keeps its bytes exactly, so the player's old scores can still be looked
    // at by hand.
    EXPECT_EQ(Read("leaderboards.json.unreadable-1"), spoilt);
    EXPECT_THAT(log().errors, ElementsAre(AllOf(HasSubstr("leaderboards.json"),
                                                HasSubstr("set aside as leaderboards.json.unreadable-1"))));
  }
}

TEST_F(SpoiltSocialFiles, ACloudCopyThatCannotBeUsedIsSetAsideAndSaysWhy) {
  // An empty file and an object cut off halfway get the same reason as an array or a bare number.
  // The last copy is a proper object and fails only because Coin is a text.
  const struct {
    std::string copy, why;
  } spoilt[] = {{kDeep, "it is nested more than 32 deep"},
                {"[]", "it is not a JSON object"},
                {"5", "it is not a JSON object"},
                {"", "it is not a JSON object"},
                {R"({"Coin": 5, "Stage")", "it is not a JSON object"},
                {R"({"Coin": "5"})", "Coin has a wrong value"}};
  for (const auto& [copy, why] : spoilt) {
    SCOPED_TRACE(copy.substr(0, 20));
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    Write("cloud_save.json", copy);
    log().errors.clear();
    // The outer optional tells whether the answer came, the inner one whether it brought a copy.
    // Here an answer must come, and be empty.
    std::optional<std::optional<std::string>> answer;
    SignedIn().LoadCopy([&](std::optional<std::string> bytes) { answer = std::move(bytes); });
    social.Poll(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_EQ(Read("cloud_save.json.unreadable-1"), copy);
    EXPECT_THAT(log().errors, ElementsAre("The social service cannot use cloud_save.json: " + why +
                                          "; it is set aside as cloud_save.json.unreadable-1"));
  }
}

// A number beyond the doubles is what no JSON reader takes; it is brought in, and the rest of the file kept.
TEST_F(SpoiltSocialFiles, NumbersBeyondTheDoublesSpoilNeitherTheCopyNorTheBoards) {
  // The largest double is about 1.8e308, so 1e400 is well-formed JSON that no double can hold.
  const std::string copy = R"({"Coin": 1e400})";
  Write("cloud_save.json", copy);
  Write("leaderboards.json", R"({"board-1": 1e400, "board-2": 7})");
  std::optional<std::string> answer;
  SignedIn().LoadCopy([&](std::optional<std::string> bytes) { answer = std::move(bytes); });
  // No one waits for this outcome, so the callback is null, and the Poll that follows has to cope
  // with that.
  social.ReportScore("board-1", 12, nullptr);
  social.Poll(0);
  // The copy is handed over byte for byte, with 1e400 as it was written. On the boards the new
  // score of 12 takes the place of the huge number, and the 7 of board-2 stays.
  EXPECT_EQ(answer, copy);
  EXPECT_EQ(nlohmann::json::parse(Read("leaderboards.json")),
            nlohmann::json({{"board-1", 12}, {"board-2", 7}}));
  EXPECT_THAT(log().errors, IsEmpty());
}

TEST_F(SpoiltSocialFiles, AFileThatCannotBeOpenedIsLeftAsItIs) {
  // Nothing named "elsewhere" exists, so both links lead nowhere. A check that follows links would
  // take the files for missing, and a plain write would create the target.
  for (const char* name : {"cloud_save.json", "leaderboards.json"})
    fs::create_symlink(folder.path() / "elsewhere", folder.path() / name);
  std::optional<std::optional<std::string>> answer;
  SignedIn().LoadCopy([&](std::optional<std::string> bytes) { answer = std::move(bytes); });
  std::optional<bool> kept;
  social.ReportScore("board-1", 12, [&](bool success) { kept = success; });
  social.Poll(0);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(*answer);
  EXPECT_EQ(kept, false);
  for (const char* name : {"cloud_save.json", "leaderboards.json"})
    EXPECT_TRUE(fs::is_symlink(folder.path() / name));
  // Two entries means that "elsewhere" was not created through a link and that nothing was set
  // aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
  EXPECT_THAT(log().errors, Each(HasSubstr("it is left as it is")));
}

// A pipe that nothing writes would hold the game for ever; it is the player's, so it stays where it is.
TEST_F(SpoiltSocialFiles, BoardsOrACopyThatAreNoFileAreLeftAsTheyAre) {
  for (const char* name : {"leaderboards.json", "cloud_save.json"}) {
    ASSERT_EQ(mkfifo((folder.path() / name).c_str(), 0600), 0);
  }
  std::vector<bool> outcomes;
  std::optional<std::optional<std::string>> copy;
  SignedIn().ReportScore("board-1", 12, [&](bool success) { outcomes.push_back(success); });
  social.SaveCopy("progress", [&](bool success) { outcomes.push_back(success); });
  social.LoadCopy([&](std::optional<std::string> bytes) { copy = std::move(bytes); });
  social.Poll(0);
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  ASSERT_TRUE(copy);
  EXPECT_FALSE(*copy);
  for (const char* name : {"leaderboards.json", "cloud_save.json"})
    EXPECT_TRUE(fs::is_fifo(folder.path() / name));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
  // There is one error for each request, in the order they were made: the report, the save, the
  // load.
  EXPECT_THAT(log().errors,
              ElementsAre(HasSubstr("leaderboards.json: not a regular file; it is left as it is"),
                          HasSubstr("cloud_save.json: not a regular file"),
                          HasSubstr("cloud_save.json: not a regular file; it is left as it is")));
}

}  // namespace
}  // namespace sb
