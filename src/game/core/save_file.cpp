#include "game/core/save_file.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/services/services.h"

namespace sb {
namespace {

class Slot {
 public:
  constexpr explicit Slot(std::string_view name) : name_(name) {}

  // The record with its numbers and dates in play, each one brought there named in a line; none when the
  // file is missing or broken.
  std::optional<Data> Read() {
    Files::Content content = services().files->Read(name_);
    if (content.unreachable) {
      throw std::runtime_error(fmt::format("{} cannot be read, so the game stops and leaves it as it is: {}",
                                           name_, content.error));
    }
    std::vector<std::string> changes;
    std::optional<Data> data =
        content.bytes ? Deserialize(*content.bytes, &content.error, &changes) : std::nullopt;
    if (data) {
      for (std::string& change : KeepInPlay(*data)) changes.push_back(std::move(change));
      for (const std::string& change : changes) LogError(fmt::format("{}: {}", name_, change));
    }
    missing_ = content.missing;
    broken_ = data || missing_ ? "" : content.error;
    return data;
  }

  // Moves the file to a name of its own that says `why`, now or, should that fail, before any write.
  Files::Moved MoveAside(std::string_view why) {
    aside_ = why;
    Files::Moved moved = MakeRoom();
    failing_ = !moved.error.empty();  // said by the caller
    return moved;
  }

  void Write(const Data& data, Files::Durability durability) {
    const std::string error = MakeRoom().error;
    Report(error.empty() ? services().files->Write(name_, Serialize(data), durability) : error);
  }

  std::string_view name() const { return name_; }
  bool missing() const { return missing_; }
  bool failing() const { return failing_; }
  // Why the file that was read cannot be used, if it cannot.
  const std::string& broken() const { return broken_; }

 private:
  Files::Moved MakeRoom() {
    if (aside_.empty()) return {};
    Files::Moved moved = services().files->SetAside(name_, aside_);
    if (moved.error.empty()) aside_ = {};
    return moved;
  }

  // A full disk fails at every coin, each time with another temporary name: once is enough to hear of it,
  // until a write succeeds again.
  void Report(const std::string& error) {
    if (!error.empty() && !failing_) LogError(fmt::format("Cannot write {} : {}", name_, error));
    if (error.empty() && failing_) LogInfo(fmt::format("{} is written again", name_));
    failing_ = !error.empty();
  }

  std::string_view name_;
  std::string_view aside_;
  bool missing_ = false;
  bool failing_ = false;
  std::string broken_;
};

Slot current{kSaveFile};
Slot previous{kPreviousSaveFile};

std::string Where(const Files::Moved& moved, std::string_view done) {
  return moved.error.empty() ? fmt::format("{} {}", done, moved.to) : "left as it is: " + moved.error;
}

}  // namespace

std::optional<Data> ReadSave() {
  // Both are read before either is moved, so that one which cannot be opened stops the game on the files as
  // they were.
  const std::optional<Data> saved = current.Read(), kept = previous.Read();
  for (Slot* slot : {&current, &previous}) {
    if (slot->broken().empty()) continue;
    const Files::Moved moved = slot->MoveAside("unreadable");
    LogError(fmt::format("Something went wrong while reading data : {} ({}, {})", slot->broken(),
                         slot->name(), Where(moved, "set aside as")));
  }
  if (saved && kept && *kept != *saved) {
    // After a crash it is only older, but it may be the record that the player meant to keep.
    const Files::Moved moved = previous.MoveAside("unused");
    LogInfo("The previous copy of the save file holds another record than the save, which is used; it is " +
            Where(moved, "kept as"));
  }
  if (!saved && kept) LogInfo("Using the previous copy of the save file");
  if (saved || kept) {
    LogInfo("파베전송완료 : 파일읽기성공");
  } else if (current.missing() && previous.missing()) {
    LogInfo("No save yet: a new game begins");
  }
  return saved ? saved : kept;
}

void WriteSave(const Data& data) { current.Write(data, Files::Durability::Quick); }

void KeepPreviousCopy(const Data& data) {
  current.Write(data, Files::Durability::FlushedToDisk);
  previous.Write(data, Files::Durability::FlushedToDisk);
}

bool SaveIsBehind() { return current.failing(); }

void ResetSaveFile() {
  current = Slot(kSaveFile);
  previous = Slot(kPreviousSaveFile);
}

}  // namespace sb
