// The desktop's two `Audio` services. Both log a clip that is unknown or unreadable once, and play nothing
// for it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/services.h"

namespace sb {

// Plays through the sound device, or silently when there is none. Returns at once: clips are synthesised in
// the background, and one that is asked for early starts when it is ready.
std::unique_ptr<Audio> MakeMixer(const std::filesystem::path& soundsFolder);

// Needs no device and synthesises nothing. A voice lasts as long as its clip, in polled real time.
std::unique_ptr<Audio> MakeSilentAudio(const std::filesystem::path& soundsFolder);

}  // namespace sb
