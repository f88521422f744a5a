#include "game/core/save_file.h"

#include <fmt/core.h>

#include "platform/services/services.h"

namespace sb {
namespace {

struct Copy {
  Data data;
  std::chrono::nanoseconds modified;
};

class Slot {
 public:
  constexpr explicit Slot(std::string_view name) : name_(name) {}

  // The record with its numbers in play, each one brought there named in a line. A file that is there
  // but cannot be read is set aside.
  std::optional<Copy> Read() {
    Files::Content content = services().files->Read(name_);
    missing_ = content.missing;
    std::vector<std::string> changes;
    std::optional<Data> data =
        content.bytes ? Deserialize(*content.bytes, &content.error, &changes) : std::nullopt;
    if (data) {
      for (std::string& change : KeepInPlay(*data)) changes.push_back(std::move(change));
      for (const std::string& change : changes) LogError(fmt::format("{}: {}", name_, change));
      return Copy{*data, content.modified};
    }
    if (missing_) return std::nullopt;
    unreadable_ = true;
    const Files::Moved moved = MakeRoom();
    const std::string where = moved.error.empty() ? fmt::format("{}, set aside as {}", name_, moved.to)
                                                  : fmt::format("{}, left as it is: {}", name_, moved.error);
    LogError(fmt::format("Something went wrong while reading data : {} ({})", content.error, where));
    lastError_ = moved.error;
    return std::nullopt;
  }

  void Write(const Data& data, Files::Durability durability) {
    const std::string error = MakeRoom().error;
    Report(error.empty() ? services().files->Write(name_, Serialize(data), durability) : error);
  }

  bool missing() const { return missing_; }

 private:
  Files::Moved MakeRoom() {
    Files::Moved moved = unreadable_ ? services().files->SetAside(name_) : Files::Moved{};
    unreadable_ = !moved.error.empty();
    return moved;
  }

  // A full disk fails at every coin; once is enough to hear of it.
  void Report(const std::string& error) {
    if (!error.empty() && error != lastError_) LogError(fmt::format("Cannot write {} : {}", name_, error));
    lastError_ = error;
  }

  std::string_view name_;
  bool unreadable_ = false;
  bool missing_ = false;
  std::string lastError_;
};

Slot current{kSaveFile};
Slot previous{kPreviousSaveFile};

}  // namespace

std::optional<Data> ReadSave() {
  const std::optional<Copy> saved = current.Read(), kept = previous.Read();
  if (!saved && !kept) {
    if (current.missing() && previous.missing()) LogInfo("No save yet: a new game begins");
    return std::nullopt;
  }
  // A save that could not be written leaves an older file beside a newer previous copy.
  const bool savedIsNewer = saved && (!kept || saved->modified >= kept->modified);
  if (!savedIsNewer) {
    LogInfo(saved ? "The previous copy of the save file is newer, so it is used"
                  : "Using the previous copy of the save file");
  }
  LogInfo("파베전송완료 : 파일읽기성공");
  return savedIsNewer ? saved->data : kept->data;
}

void WriteSave(const Data& data) { current.Write(data, Files::Durability::Quick); }

void KeepPreviousCopy(const Data& data) { previous.Write(data, Files::Durability::FlushedToDisk); }

void ResetSaveFile() {
  current = Slot(kSaveFile);
  previous = Slot(kPreviousSaveFile);
}

}  // namespace sb
