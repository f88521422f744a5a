#pragma once

#include <filesystem>
#include <set>

#include "platform/services/services.h"

namespace sb {

// Reads a regular file of at most `Files::kLargestFile` bytes; anything else gives the reason.
Files::Content ReadFile(const std::filesystem::path& path);

// The files of one folder. A write goes to a temporary file of its own that then takes the old one's place.
class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  Content Read(std::string_view name) override { return ReadFile(folder_ / name); }
  std::string Write(std::string_view name, std::string_view bytes, Durability durability) override;
  using Files::SetAside;
  Moved SetAside(std::string_view name, std::string_view why) override;

  // From now on the first write of each name first removes the temporary files that writes of that name,
  // cut short, left behind. Only for the folder's one user.
  void RemoveLeftovers() { removesLeftovers_ = true; }

 private:
  void RemoveLeftoversOf(std::string_view name) const;

  std::filesystem::path folder_;
  bool removesLeftovers_ = false;
  std::set<std::string, std::less<>> written_;
};

// Owns an open file or folder; tests false when opening failed, with the reason in `errno`.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags);
  explicit Descriptor(int number);  // one opened already, or -1
  Descriptor(const Descriptor&) = delete;
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// Makes the data folder if need be and keeps other copies of the game out of it, until it is dropped or the
// process dies. Throws when the folder is taken or cannot be written.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor folder_;
};

}  // namespace sb
