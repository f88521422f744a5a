// The save file on a real disk, when the game is killed in the middle of saving and when the disk is full.
#include "desktop/services/disk_files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "desktop/services/analytics_log.h"
#include "game/core/save_file.h"
#include "playtest/rig.h"
#include "support/fakes.h"

namespace sb {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The save file's services over a real folder.
struct OnDisk {
  explicit OnDisk(const fs::path& folder) {
    services.files = std::make_unique<DiskFiles>(folder);
    services.log = std::make_unique<FakeLog>();
    ResetSaveFile();
  }

  FakeLog& log() const { return static_cast<FakeLog&>(*services.log); }

  Services services;
};

Data Numbered(int number) {
  Data record;
  record.Coin = number;
  record.TotalKill = number;
  return record;
}

// Saves records numbered from `first` on, as the game does: each one quickly, every fifth also to the
// flushed previous copy. Before a save it sends the number, and after it the number negated.
[[noreturn]] void SaveForever(const fs::path& folder, int first, int reports) {
  const OnDisk disk(folder);
  for (int number = first;; ++number) {
    const Data record = Numbered(number);
    write(reports, &number, sizeof number);
    WriteSave(record);
    if (number % 5 == 0) KeepPreviousCopy(record);
    const int done = -number;
    write(reports, &done, sizeof done);
  }
}

TEST(SavingOnDisk, AKillWhileSavingLeavesTheLastRecordOrTheOneBefore) {
  const TemporaryFolder folder;
  // The first launch has saved before any kill can come.
  {
    const OnDisk disk(folder.path());
    WriteSave(Numbered(0));
    KeepPreviousCopy(Numbered(0));
  }
  std::mt19937 dice(8);
  int loaded = 0;
  for (int attempt = 0; attempt < 200; ++attempt) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t saver = fork();
    if (saver == 0) SaveForever(folder.path(), loaded + 1, reports[1]);
    close(reports[1]);
    // However slow the machine, each round lets at least one save through before the kill comes.
    for (int report = 0; report >= 0;) ASSERT_EQ(read(reports[0], &report, sizeof report), sizeof report);
    usleep(std::uniform_int_distribution(0, 3000)(dice));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    int begun = loaded + 1, done = loaded + 1;
    for (int report; read(reports[0], &report, sizeof report) == sizeof report;)
      (report > 0 ? begun : done) = std::abs(report);
    close(reports[0]);
    const OnDisk disk(folder.path());
    const std::optional<Data> record = ReadSave();
    ASSERT_TRUE(record) << "after kill " << attempt;
    EXPECT_THAT(record->Coin, AnyOf(done, begun)) << "after kill " << attempt;
    EXPECT_EQ(*record, Numbered(static_cast<int>(record->Coin)));
    EXPECT_THAT(disk.log().errors, IsEmpty());
    loaded = static_cast<int>(record->Coin);
  }
  EXPECT_GE(loaded, 200);
  for (const auto& file : fs::directory_iterator(folder.path()))
    EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("unreadable")));
}

TEST(SavingOnDisk, NoLeftoverOfAnEarlierWriteBlocksSaving) {
  const TemporaryFolder folder;
  fs::create_directory(folder.path() / "TempUser_DATA.tmp");
  fs::create_directory(folder.path() / "TempUser_DATA.previous.tmp");
  const OnDisk disk(folder.path());
  WriteSave(Numbered(1));
  KeepPreviousCopy(Numbered(2));
  WriteSave(Numbered(3));
  EXPECT_THAT(disk.log().errors, IsEmpty());
  ResetSaveFile();
  EXPECT_EQ(ReadSave(), Numbered(3));

  std::ofstream(folder.path() / "TempUser_DATA.a1B2c3.tmp") << "cut short";
  DiskFiles(folder.path()).RemoveLeftovers();
  EXPECT_FALSE(fs::exists(folder.path() / "TempUser_DATA.a1B2c3.tmp"));
  EXPECT_TRUE(fs::exists(folder.path() / "TempUser_DATA.tmp"));
}

// As when every save of a sitting failed and the copy made at quitting did not.
TEST(SavingOnDisk, TheNewerOfTheSaveAndItsPreviousCopyIsLoaded) {
  const TemporaryFolder folder;
  const OnDisk disk(folder.path());
  WriteSave(Numbered(750));
  usleep(50'000);  // file times can be coarser than a few writes
  KeepPreviousCopy(Numbered(1472));
  ResetSaveFile();
  EXPECT_EQ(ReadSave(), Numbered(1472));
  usleep(50'000);
  WriteSave(Numbered(1500));
  ResetSaveFile();
  EXPECT_EQ(ReadSave(), Numbered(1500));
}

// A pipe would hold the reader for ever and /dev/zero would fill the memory.
TEST(SavingOnDisk, OnlyRegularFilesOfASaneSizeAreRead) {
  const TemporaryFolder folder;
  const fs::path pipe = folder.path() / "pipe", zeros = folder.path() / "zeros",
                 huge = folder.path() / "huge";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", zeros);
  std::ofstream(huge).close();
  fs::resize_file(huge, Files::kLargestFile + 1);
  for (const auto& [path, reason] : {std::pair{pipe, "not a regular file"},
                                     {zeros, "not a regular file"},
                                     {huge, "larger than"},
                                     {folder.path(), "not a regular file"}}) {
    const Files::Content content = ReadFile(path);
    EXPECT_FALSE(content.bytes) << path;
    EXPECT_THAT(content.error, AllOf(HasSubstr(path.string()), HasSubstr(reason)));
  }

  // A save that is no file is set aside like any unreadable one, and the previous copy is used.
  const OnDisk disk(folder.path());
  KeepPreviousCopy(Numbered(4));
  fs::rename(pipe, folder.path() / kSaveFile);
  EXPECT_EQ(ReadSave(), Numbered(4));
  EXPECT_THAT(disk.log().errors, ElementsAre(AllOf(HasSubstr("not a regular file"),
                                                   HasSubstr("set aside as TempUser_DATA.unreadable-1"))));
  EXPECT_TRUE(fs::is_fifo(folder.path() / "TempUser_DATA.unreadable-1"));
}

// A named pipe, a folder or a device where the game keeps a file is the player's doing, and stays as it was.
TEST(FilesOnDisk, AWriteLeavesWhatIsNoRegularFileAsItWas) {
  const TemporaryFolder folder;
  const fs::path pipe = folder.path() / "pipe", inner = folder.path() / "folder",
                 device = folder.path() / "device";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(inner);
  fs::create_symlink("/dev/null", device);
  DiskFiles files(folder.path());
  for (const fs::path& path : {pipe, inner, device}) {
    const fs::file_type before = fs::status(path).type();
    EXPECT_THAT(files.Write(path.filename().string(), "bytes", Files::Durability::Quick),
                AllOf(HasSubstr(path.string()), HasSubstr("not a regular file")));
    EXPECT_EQ(fs::status(path).type(), before) << path;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3);
}

// As a disk that fills up: a write fails once a file would pass `bytes`.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_;
  decltype(SIG_IGN) handler_;
};

TEST(SavingOnDisk, AFullDiskLosesNothingAlreadySaved) {
  const TemporaryFolder folder;
  {
    const OnDisk disk(folder.path());
    WriteSave(Numbered(1));
    KeepPreviousCopy(Numbered(1));
    WriteSave(Numbered(2));
    const FullDisk full(Serialize(Numbered(3)).size() / 2);
    WriteSave(Numbered(3));
    KeepPreviousCopy(Numbered(3));
    EXPECT_THAT(disk.log().errors, ElementsAre(HasSubstr("Cannot write TempUser_DATA"),
                                               HasSubstr("Cannot write TempUser_DATA.previous")));
  }
  const OnDisk next(folder.path());
  EXPECT_EQ(ReadSave(), Numbered(2));
  fs::remove(folder.path() / kSaveFile);
  ResetSaveFile();
  EXPECT_EQ(ReadSave(), Numbered(1));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(AnalyticsOnDisk, AFullDiskWritesWholeEventsOrNone) {
  const TemporaryFolder folder;
  const OnDisk disk(folder.path());
  {
    AnalyticsLog events(folder.path());
    const FullDisk full(4000);
    for (int i = 0; i < 100; ++i) {
      events.Add("event" + std::to_string(i), std::string(i % 7 * 10, 'p'));
      events.Flush();
    }
  }
  {
    AnalyticsLog events(folder.path());
    events.Add("after", std::nullopt);  // once the disk has room again
  }
  std::ifstream file(folder.path() / "analytics.jsonl");
  int lines = 0;
  for (std::string line; std::getline(file, line); ++lines) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
  }
  EXPECT_GT(lines, 10);
  EXPECT_THAT(ReadFile(folder.path() / "analytics.jsonl").bytes,
              Optional(EndsWith("\"after\", \"parameters\": null}\n")));
  EXPECT_THAT(disk.log().errors, AllOf(Not(IsEmpty()), Each(HasSubstr("analytics.jsonl : File too large"))));
}

// A pipe in the analytics file's place would hold every start until something read it.
TEST(AnalyticsOnDisk, APipeInPlaceOfEitherFileIsLeftAloneAndSaidOnce) {
  const TemporaryFolder folder;
  const OnDisk disk(folder.path());
  const fs::path newer = folder.path() / "analytics.jsonl", older = folder.path() / "analytics.jsonl.1";
  const auto addSome = [&](AnalyticsLog& events) {
    for (int i = 0; i < 50; ++i) {
      events.Add("event" + std::to_string(i), std::nullopt);
      events.Flush();
    }
  };

  // With something reading it, then with nothing.
  ASSERT_EQ(mkfifo(newer.c_str(), 0600), 0);
  {
    const Descriptor reader(newer, O_RDONLY | O_NONBLOCK);
    AnalyticsLog events(folder.path());
    addSome(events);
    char received;
    EXPECT_LE(read(reader.number(), &received, 1), 0) << "an event went into the pipe";
  }
  {
    AnalyticsLog events(folder.path());
    addSome(events);
  }
  EXPECT_TRUE(fs::is_fifo(newer));
  EXPECT_THAT(disk.log().errors, ElementsAre(HasSubstr(newer.string() + " : not a regular file"),
                                             HasSubstr(newer.string() + " : not a regular file")));

  // The events that cannot make room are dropped, and the file keeps to its limit.
  fs::remove(newer);
  ASSERT_EQ(mkfifo(older.c_str(), 0600), 0);
  disk.log().errors.clear();
  {
    AnalyticsLog events(folder.path(), 300);
    addSome(events);
  }
  EXPECT_TRUE(fs::is_fifo(older));
  EXPECT_LE(fs::file_size(newer), 300u);
  EXPECT_THAT(disk.log().errors, ElementsAre(HasSubstr(older.string() + " : not a regular file")));
}

}  // namespace
}  // namespace sb
