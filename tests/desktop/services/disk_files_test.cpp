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

// As a process that has used up its files: every open fails.
class NoMoreFiles {
 public:
  NoMoreFiles() {
    getrlimit(RLIMIT_NOFILE, &usual_);
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoMoreFiles() { setrlimit(RLIMIT_NOFILE, &usual_); }

 private:
  rlimit usual_;
};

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
}

TEST(SavingOnDisk, OnlyTheTemporaryFilesOfTheGamesOwnWritesAreRemoved) {
  const TemporaryFolder folder;
  const std::vector<std::string> leftovers = {"TempUser_DATA.a1B2c3.tmp",
                                              "TempUser_DATA.previous.Zz9yX8.tmp"},
                                 others = {"my.backup.tmp", "TempUser_DATA.a1-2c3.tmp",
                                           "TempUser_DATA.a1B2c.tmp",
                                           "TempUser_DATA.previous.a1B2c3.tmp.txt"};
  for (const std::string& name : leftovers) std::ofstream(folder.path() / name) << "cut short";
  for (const std::string& name : others) std::ofstream(folder.path() / name) << "the player's";
  fs::create_directory(folder.path() / "TempUser_DATA.tmpdir.tmp");

  DiskFiles shared(folder.path());
  ASSERT_EQ(shared.Write(kSaveFile, "{}", Files::Durability::Quick), "");
  for (const std::string& name : leftovers) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;

  DiskFiles own(folder.path());
  own.RemoveLeftovers();
  for (const std::string_view name : {kSaveFile, kPreviousSaveFile})
    ASSERT_EQ(own.Write(name, "{}", Files::Durability::Quick), "");
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  for (const std::string& name : others)
    EXPECT_EQ(ReadFile(folder.path() / name).bytes, "the player's") << name;
  EXPECT_TRUE(fs::is_directory(folder.path() / "TempUser_DATA.tmpdir.tmp"));
}

// The save is written at every change and before every copy, so a copy that differs is behind it, or else a
// record that the player put there; the files' times tell neither.
TEST(SavingOnDisk, APlainlyCopiedOrBackdatedSaveIsTakenAndADifferingCopyKept) {
  const TemporaryFolder folder;
  {
    const OnDisk disk(folder.path());
    KeepPreviousCopy(Numbered(750));
    WriteSave(Numbered(1500));  // and then the game was killed
  }
  const auto later = fs::file_time_type::clock::now() + std::chrono::days(365);
  const struct {
    const char* how;
    std::function<void(const fs::path&)> change;
  } ways[] = {
      {"the save copied first, as cp does", [](const fs::path&) {}},
      {"the previous copy a year ahead",
       [&](const fs::path& to) { fs::last_write_time(to / kPreviousSaveFile, later); }},
      {"the save a year back",
       [&](const fs::path& to) { fs::last_write_time(to / kSaveFile, later - std::chrono::days(730)); }},
  };
  for (const auto& [how, change] : ways) {
    SCOPED_TRACE(how);
    const TemporaryFolder copy;
    for (const std::string_view name : {kSaveFile, kPreviousSaveFile}) {
      usleep(20'000);  // file times can be coarser than a few writes
      fs::copy_file(folder.path() / name, copy.path() / name);
    }
    change(copy.path());
    const OnDisk disk(copy.path());
    EXPECT_EQ(ReadSave(), Numbered(1500));
    EXPECT_THAT(disk.log().lines, Contains(EndsWith("it is kept as TempUser_DATA.previous.unused-1")));
    EXPECT_EQ(Deserialize(ReadFile(copy.path() / "TempUser_DATA.previous.unused-1").bytes.value()),
              Numbered(750));
    KeepPreviousCopy(Numbered(1501));
    ResetSaveFile();
    EXPECT_EQ(ReadSave(), Numbered(1501));
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.path()), {}), 3);
  }
}

// As the folder of another user, or a process that has run out of files: what the file holds is not known.
TEST(SavingOnDisk, ASaveThatCannotBeOpenedStopsTheGameAndIsLeftAsItIs) {
  const TemporaryFolder folder;
  const OnDisk disk(folder.path());
  KeepPreviousCopy(Numbered(7));
  const auto files = [&] {
    std::map<std::string, std::optional<std::string>> found;
    for (const auto& file : fs::directory_iterator(folder.path()))
      found[file.path().filename()] = ReadFile(file.path()).bytes;
    return found;
  };
  const auto before = files();
  std::exception_ptr stopped;
  {
    const NoMoreFiles exhausted;  // in which the sanitizers cannot check a virtual call
    try {
      ReadSave();
    } catch (...) {
      stopped = std::current_exception();
    }
  }
  ASSERT_TRUE(stopped);
  EXPECT_THAT([&] { std::rethrow_exception(stopped); },
              ThrowsMessage<std::runtime_error>(AllOf(
                  StartsWith("TempUser_DATA cannot be read, so the game stops and leaves it as it is: "),
                  EndsWith("TempUser_DATA: Too many open files"))));
  EXPECT_EQ(files(), before);

  const fs::path previous = folder.path() / kPreviousSaveFile;
  fs::remove(previous);
  fs::create_symlink(folder.path() / "elsewhere", previous);
  ResetSaveFile();
  EXPECT_THAT([] { ReadSave(); },
              ThrowsMessage<std::runtime_error>(AllOf(StartsWith("TempUser_DATA.previous cannot be read"),
                                                      EndsWith("it links to a file that is missing"))));
  EXPECT_TRUE(fs::is_symlink(previous));
  EXPECT_EQ(ReadFile(folder.path() / kSaveFile).bytes, before.at(std::string(kSaveFile)));
  EXPECT_THAT(disk.log().errors, IsEmpty());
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

  // A save or a previous copy that is no file is the player's: the game stops on it and leaves it where it
  // is.
  const OnDisk disk(folder.path());
  KeepPreviousCopy(Numbered(4));
  for (const std::string_view name : {kSaveFile, kPreviousSaveFile}) {
    SCOPED_TRACE(name);
    const fs::path slot = folder.path() / name, kept = folder.path() / "kept";
    fs::rename(slot, kept);
    ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0);
    EXPECT_THAT([] { ReadSave(); },
                ThrowsMessage<std::runtime_error>(AllOf(StartsWith(std::string(name) + " cannot be read"),
                                                        EndsWith(slot.string() + ": not a regular file"))));
    EXPECT_TRUE(fs::is_fifo(slot));
    fs::remove(slot);
    fs::rename(kept, slot);
  }
  EXPECT_THAT(disk.log().errors, IsEmpty());
  EXPECT_EQ(ReadSave(), Numbered(4));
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

TEST(SavingOnDisk, AFullDiskLosesNothingAlreadySavedAndIsSaidOnce) {
  const TemporaryFolder folder;
  {
    const OnDisk disk(folder.path());
    KeepPreviousCopy(Numbered(1));
    WriteSave(Numbered(2));
    {
      const FullDisk full(Serialize(Numbered(3)).size() / 2);
      for (int coin = 3; coin < 10; ++coin) WriteSave(Numbered(coin));
      KeepPreviousCopy(Numbered(10));
      WriteSave(Numbered(11));
    }
    EXPECT_THAT(disk.log().errors, ElementsAre(HasSubstr("Cannot write TempUser_DATA : "),
                                               HasSubstr("Cannot write TempUser_DATA.previous : ")));
    EXPECT_EQ(Deserialize(ReadFile(folder.path() / kSaveFile).bytes.value()), Numbered(2));
    EXPECT_EQ(Deserialize(ReadFile(folder.path() / kPreviousSaveFile).bytes.value()), Numbered(1));

    // Once a save succeeds, the next failure is news again.
    WriteSave(Numbered(12));
    const FullDisk full(Serialize(Numbered(13)).size() / 2);
    WriteSave(Numbered(13));
    WriteSave(Numbered(14));
    EXPECT_THAT(disk.log().errors, SizeIs(3));
  }
  const OnDisk next(folder.path());
  EXPECT_EQ(ReadSave(), Numbered(12));
  EXPECT_EQ(Deserialize(ReadFile(folder.path() / "TempUser_DATA.previous.unused-1").bytes.value()),
            Numbered(1));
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
