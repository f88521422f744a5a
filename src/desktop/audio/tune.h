// Turns a written tune (chords, and parts that play bars over them) into the notes of a score.
#pragma once

#include "desktop/audio/score.h"

namespace sb {

// The instruments come from "band.instruments" beside the tune. Throws `ScoreError`.
Score ReadTune(const std::filesystem::path& file);

}  // namespace sb
