// The save file and its previous copy. Failures are logged, and none costs what is already on disk.
#pragma once

#include "game/core/data.h"

namespace sb {

inline constexpr std::string_view kSaveFile = "TempUser_DATA";
inline constexpr std::string_view kPreviousSaveFile = "TempUser_DATA.previous";

// The saved record, or else its previous copy. An unreadable file is set aside, never overwritten.
std::optional<Data> ReadSave();

// Cheap enough for every coin: it survives a crash of the game, though maybe not a power cut.
void WriteSave(const Data& data);

// Waits for the disk, so it is for the quiet moments.
void KeepPreviousCopy(const Data& data);

// Forgets what went wrong with the files during this launch.
void ResetSaveFile();

}  // namespace sb
