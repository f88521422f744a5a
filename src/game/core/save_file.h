// The save file and its previous copy. Failures are logged, and none costs what is already on disk.
#pragma once

#include "game/core/data.h"

namespace sb {

inline constexpr std::string_view kSaveFile = "TempUser_DATA";
inline constexpr std::string_view kPreviousSaveFile = "TempUser_DATA.previous";

// The saved record, or else its previous copy. The save is taken whenever it reads: the game writes it at
// every change and before every copy, so it is never behind the copy, whatever the files' times say. A copy
// that holds another record is kept under a name of its own, and a file that is there but broken is set
// aside; neither is written over. A file that is there but cannot be opened or read throws, as a new game
// would write over whatever it holds.
std::optional<Data> ReadSave();

// Cheap enough for every coin: it survives a crash of the game, though maybe not a power cut.
void WriteSave(const Data& data);

// The save and then its previous copy, each flushed to disk, so that after a power cut the save is still the
// newer. It waits for the disk, so it is for the quiet moments.
void KeepPreviousCopy(const Data& data);

// Whether the latest write of the save failed, so that the file holds less than the record in play.
bool SaveIsBehind();

// Forgets what went wrong with the files during this launch.
void ResetSaveFile();

}  // namespace sb
