#include "desktop/services/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace sb {
namespace {

namespace fs = std::filesystem;

std::string LastError(const fs::path& path) {
  return fmt::format("{}: {}", path.string(), std::strerror(errno));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::string FlushFolder(const fs::path& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  return folder && (fsync(folder.number()) == 0 || errno == EINVAL) ? "" : LastError(path);
}

// A write's temporary file is "<name>.<six letters or digits>.tmp", and nothing else is taken for one: the
// player's own files may end in ".tmp" too.
constexpr std::string_view kRandom = "XXXXXX", kTemporary = ".tmp";

bool IsTemporaryOf(std::string_view file, std::string_view name) {
  if (file.size() != name.size() + 1 + kRandom.size() + kTemporary.size() || !file.starts_with(name) ||
      file[name.size()] != '.' || !file.ends_with(kTemporary))
    return false;
  return std::ranges::all_of(file.substr(name.size() + 1, kRandom.size()),
                             [](unsigned char c) { return std::isalnum(c); });
}

const fs::path& Created(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return folder;
  throw std::runtime_error(
      fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

Descriptor::Descriptor(const fs::path& path, int flags)
    : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

Descriptor::Descriptor(int number) : number_(number) {}

Descriptor::~Descriptor() {
  if (*this) close(number_);
}

Files::Content ReadFile(const fs::path& path) {
  const auto unreachable = [&] { return Files::Content{.error = LastError(path), .unreachable = true}; };
  // Opening does not wait for a writer, should the name be a pipe.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file) {
    if (errno != ENOENT) return unreachable();
    // A link to nothing is there all the same, and a new file would take its place.
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) return {.error = LastError(path), .missing = true};
    return {.error = path.string() + ": it links to a file that is missing", .unreachable = true};
  }
  struct stat status {};
  if (fstat(file.number(), &status) != 0) return unreachable();
  // A pipe, a device or a folder in its place is the player's doing: it says nothing of what the file held.
  if (!S_ISREG(status.st_mode)) return {.error = path.string() + ": not a regular file", .unreachable = true};
  const auto tooLarge = [&] {
    return Files::Content{.error =
                              fmt::format("{}: larger than {} bytes", path.string(), Files::kLargestFile)};
  };
  if (static_cast<uintmax_t>(status.st_size) > Files::kLargestFile) return tooLarge();
  std::string bytes;
  char block[16384];
  while (const ssize_t count = read(file.number(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return unreachable();
    if (count > 0) bytes.append(block, count);
    if (bytes.size() > Files::kLargestFile) return tooLarge();
  }
  return {.bytes = std::move(bytes)};
}

std::string DiskFiles::Write(std::string_view name, std::string_view bytes, Durability durability) {
  const bool flush = durability == Durability::FlushedToDisk;
  const fs::path path = folder_ / name;
  if (removesLeftovers_ && written_.emplace(name).second) RemoveLeftoversOf(name);
  // A named pipe, a device or a folder in its place is the player's, so it is not replaced.
  if (struct stat status{}; stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return path.string() + ": not a regular file";
  // A name of its own, which no leftover of an earlier write can block.
  std::string temporary = fmt::format("{}.{}{}", path.string(), kRandom, kTemporary);
  const Descriptor file(mkostemps(temporary.data(), kTemporary.size(), O_CLOEXEC));
  if (!file) return LastError(path.string() + ".tmp");
  std::string error =
      WriteAll(file, bytes) && (!flush || fsync(file.number()) == 0) ? "" : LastError(temporary);
  if (error.empty() && rename(temporary.c_str(), path.c_str()) != 0) error = LastError(path);
  if (error.empty()) return flush ? FlushFolder(folder_) : "";
  unlink(temporary.c_str());
  return error;
}

void DiskFiles::RemoveLeftoversOf(std::string_view name) const {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (IsTemporaryOf(entry.path().filename().string(), name) && entry.is_regular_file(error))
      fs::remove(entry.path(), error);
  }
}

Files::Moved DiskFiles::SetAside(std::string_view name, std::string_view why) {
  const fs::path path = folder_ / name;
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}.{}-{}", name, why, number);
    if (access((folder_ / aside).c_str(), F_OK) == 0) continue;
    if (rename(path.c_str(), (folder_ / aside).c_str()) != 0) return {.error = LastError(path)};
    return {.to = aside};
  }
}

FolderLock::FolderLock(const fs::path& folder) : folder_(Created(folder), O_RDONLY | O_DIRECTORY) {
  if (!folder_ || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + LastError(folder));
  }
  if (flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is already using the data folder " + folder.string());
  }
}

}  // namespace sb
