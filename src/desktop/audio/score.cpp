/*
 * Reads a score by its file's ending and works out how long it sounds. A recipe becomes one track
 * with a single note, and its lines become that track's layers; a tune is left to ReadTune.
 */
#include "desktop/audio/score.h"

#include <algorithm>

#include "desktop/audio/notation.h"
#include "desktop/audio/tune.h"

namespace sb {
namespace {

constexpr float kTailPerReverb = 4;

Score ReadRecipe(const std::filesystem::path& file) {
  Score score;
  // The default note has a frequency of 1 and starts at 0, so layer pitches and times are used as
  // written.
  Track track{.notes = {Note{}}};
  for (const NotationLine& line : ReadNotation(file)) {
    if (ReadMastering(line, score)) continue;
    if (line.Word(0) == "loop") {
      score.loopLength = line.Number(line.Word(1), 0.05f, 30);
      continue;
    }
    ReadLayers(line, track.instrument);
    // The note is held for 0 seconds, so its layers need their own length. Layers from one line
    // share it, so checking the last is enough.
    if (track.instrument.back().length == 0) line.Fail("a layer of an effect needs for=SECONDS");
  }
  if (track.instrument.empty()) throw ScoreError(file.string() + ": there are no layers");
  score.tracks.push_back(std::move(track));
  return score;
}

}  // namespace

float Score::RingingSeconds() const {
  float end = loopLength;
  for (const Track& track : tracks) {
    for (const Note& note : track.notes) {
      for (const Layer& layer : track.instrument) {
        end = std::max(end, note.start + layer.start + layer.Seconds(note.held));
      }
    }
  }
  // The tail grows with the reverb: 0.25 adds one second, and the full 1 adds four.
  return end + reverb * kTailPerReverb;
}

Score ReadScore(const std::filesystem::path& file) {
  return file.extension() == ".tune" ? ReadTune(file) : ReadRecipe(file);
}

}  // namespace sb
