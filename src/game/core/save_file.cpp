#include "game/core/save_file.h"

#include <fmt/core.h>

#include "platform/services/services.h"

namespace sb {
namespace {

class Slot {
 public:
  constexpr explicit Slot(std::string_view name) : name_(name) {}

  std::optional<Data> Read(bool expected) {
    Files::Content content = services().files->Read(name_);
    std::optional<Data> data = content.bytes ? Deserialize(*content.bytes, &content.error) : std::nullopt;
    if (data) return data;
    if (expected || !content.missing) {
      LogError(fmt::format("Something went wrong while reading data : {}", content.error));
    }
    unreadable_ = !content.missing;
    Report(MakeRoom());
    return std::nullopt;
  }

  void Write(const Data& data, Files::Durability durability) {
    const std::string error = MakeRoom();
    Report(error.empty() ? services().files->Write(name_, Serialize(data), durability) : error);
  }

 private:
  std::string MakeRoom() {
    std::string error = unreadable_ ? services().files->SetAside(name_) : "";
    unreadable_ = !error.empty();
    return error;
  }

  // A full disk fails at every coin; once is enough to hear of it.
  void Report(const std::string& error) {
    if (!error.empty() && error != lastError_) LogError(fmt::format("Cannot write {} : {}", name_, error));
    lastError_ = error;
  }

  std::string_view name_;
  bool unreadable_ = false;
  std::string lastError_;
};

Slot current{kSaveFile};
Slot previous{kPreviousSaveFile};

}  // namespace

std::optional<Data> ReadSave() {
  std::optional<Data> data = current.Read(true);
  if (!data && (data = previous.Read(false))) LogInfo("Using the previous copy of the save file");
  if (data) LogInfo("파베전송완료 : 파일읽기성공");
  return data;
}

void WriteSave(const Data& data) { current.Write(data, Files::Durability::Quick); }

void KeepPreviousCopy(const Data& data) { previous.Write(data, Files::Durability::FlushedToDisk); }

void ResetSaveFile() {
  current = Slot(kSaveFile);
  previous = Slot(kPreviousSaveFile);
}

}  // namespace sb
