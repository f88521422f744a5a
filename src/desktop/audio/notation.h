// The notation that recipes, instruments and tunes share: lines of words, pitches and layers.
// Everything here throws `ScoreError` on a mistake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/audio/score.h"

namespace sb {

struct NotationLine {
  std::string place;  // "file:line"
  std::vector<std::string> words;

  [[noreturn]] void Fail(std::string_view problem) const;
  const std::string& Word(size_t index) const;
  float Number(std::string_view text, float least, float most) const;
};

// The lines that hold more than a comment.
std::vector<NotationLine> ReadNotation(const std::filesystem::path& file);

// What stands before and after the first `mark`; without one, the second half is empty.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark);

// Takes a note name such as "F#" off the front of `text`, and gives its semitones above C.
std::optional<int> TakeNoteName(std::string_view& text);
// The MIDI key of a note such as "Bb4".
std::optional<int> KeyOf(std::string_view text);
float FrequencyOf(int key);

// Adds the layers that the line describes: one for each of its pitches and repeats.
void ReadLayers(const NotationLine& line, Instrument& instrument);
// Applies a "level" or "reverb" line; false for any other.
bool ReadMastering(const NotationLine& line, Score& score);

}  // namespace sb
