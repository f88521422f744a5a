/*
 * Turns text files into layers and mastering values. ReadNotation cuts a file into lines of words,
 * each with its place; ReadMastering takes the lines it knows, and ReadLayers reads a wave, a list
 * of pitches and then options. Numbers pass through NotationLine::Number, which checks their
 * range, and mistakes in a line end in NotationLine::Fail, so the message says where they are.
 */
#include "desktop/audio/notation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace sb {
namespace {

constexpr float kHighestPitch = 12000;

// These belong to the whole line rather than to one layer. With every at 0 the pitches of a line
// start together, as a chord.
struct Repetition {
  int count = 1;
  float every = 0;
  float fade = 1;
};

Wave ReadWave(const NotationLine& line) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"saw", Wave::Saw},
                                                     {"square", Wave::Square},
                                                     {"noise", Wave::Noise}};
  const auto found = kWaves.find(line.Word(0));
  if (found == kWaves.end()) line.Fail(fmt::format("unknown wave '{}'", line.Word(0)));
  return found->second;
}

// Note names are tried first, so "A4" gives 440, while "2" is a plain number. The low limit leaves
// room for multiples of a note's frequency as well as for hertz.
float ReadPitch(const NotationLine& line, std::string_view text) {
  const std::optional<int> key = KeyOf(text);
  return key ? FrequencyOf(*key) : line.Number(text, 0.1f, kHighestPitch);
}

// "C4>C5" slides between the two; a single pitch is used for both ends and stays still.
Sweep ReadSweep(const NotationLine& line, std::string_view text) {
  const auto [from, to] = SplitAt(text, '>');
  return {ReadPitch(line, from), ReadPitch(line, to.empty() ? from : to)};
}

// Both halves are required: "5" alone leaves the depth empty, which Number refuses.
Modulation ReadModulation(const NotationLine& line, std::string_view text, float deepest) {
  const auto [rate, depth] = SplitAt(text, ',');
  return {line.Number(rate, 0, 200), line.Number(depth, 0, deepest)};
}

// An option without '=' has an empty value and fails in Number. If an option is given twice, the
// later one holds.
void ReadOption(const NotationLine& line, std::string_view option, Layer& layer, Repetition& repetition) {
  const auto [name, value] = SplitAt(option, '=');
  if (name == "gain")
    layer.gain = line.Number(value, 0.001f, 10);
  else if (name == "at")
    layer.start = line.Number(value, 0, 30);
  else if (name == "for")
    layer.length = line.Number(value, 0.005f, 30);
  else if (name == "attack")
    layer.attack = line.Number(value, 0.001f, 30);
  else if (name == "decay")
    layer.decay = line.Number(value, 0.001f, 30);
  else if (name == "release")
    layer.release = line.Number(value, 0.005f, 30);
  else if (name == "low")
    layer.lowPass = line.Number(value, 20, kHighestPitch);
  else if (name == "q")
    layer.resonance = line.Number(value, 0.3f, 30);
  else if (name == "fm")
    layer.fm = ReadModulation(line, value, 20);
  else if (name == "vibrato")
    layer.vibrato = ReadModulation(line, value, 0.9f);
  else if (name == "tremolo")
    layer.tremolo = ReadModulation(line, value, 1);
  else if (name == "repeat")
    repetition.count = static_cast<int>(line.Number(value, 1, 100));
  else if (name == "every")
    repetition.every = line.Number(value, 0, 30);
  else if (name == "fade")
    repetition.fade = line.Number(value, 0, 2);
  else
    line.Fail(fmt::format("unknown option '{}'", name));
}

}  // namespace

void NotationLine::Fail(std::string_view problem) const {
  throw ScoreError(fmt::format("{}: {}", place, problem));
}

const std::string& NotationLine::Word(size_t index) const {
  // The message quotes the last word, so the line needs at least one; ReadNotation keeps no empty
  // lines.
  if (index >= words.size()) Fail(fmt::format("a value is missing after '{}'", words.back()));
  return words[index];
}

float NotationLine::Number(std::string_view text, float least, float most) const {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "3x" is refused. "nan" fails the comparisons, and "inf"
  // is over any finite limit.
  const bool good = error == std::errc() && stop == end && value >= least && value <= most;
  if (!good) Fail(fmt::format("'{}' is not a number from {} to {}", text, least, most));
  return value;
}

std::vector<NotationLine> ReadNotation(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ScoreError(file.string() + ": cannot be read");
  std::vector<NotationLine> lines;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Blank and comment lines are counted too, so the number matches the one in a text editor.
    NotationLine line{fmt::format("{}:{}", file.string(), ++number)};
    std::istringstream words(text);
    // A '#' opens a comment only at the start of a word, which leaves notes such as "F#4" whole.
    for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Both halves are views into the text, which has to outlive them. Only the first mark splits:
// "a=b=c" gives "a" and "b=c".
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
  const size_t at = text.find(mark);
  if (at == std::string_view::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<int> TakeNoteName(std::string_view& text) {
  // The position of a letter is its number of semitones above C, with the gaps standing for the
  // black keys: E is at 4, F at 5.
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t natural = text.empty() ? std::string_view::npos : kOctave.find(text[0]);
  if (natural == std::string_view::npos) return {};
  text.remove_prefix(1);
  // The result may leave the octave: "Cb" gives -1 and "B#" gives 12.
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(natural) + accidental;
}

std::optional<int> KeyOf(std::string_view text) {
  const std::optional<int> semitones = TakeNoteName(text);
  // Exactly one digit has to remain, so a bare "C" or "C10" is not a key.
  if (!semitones || text.size() != 1 || text[0] < '0' || text[0] > '8') return {};
  // "A4" gives 12 * 5 + 9 = 69, and "Cb4" gives 59, the same key as "B3".
  return 12 * (text[0] - '0' + 1) + *semitones;
}

// Key 69 is 440 Hz, and each 12 keys double it: key 81 is 880 Hz.
float FrequencyOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

// Start and gain move on after each pitch, not only after each round. "sine C4,E4 for=0.2 repeat=2
// every=0.1 fade=0.5" gives C4, E4, C4, E4 starting at 0, 0.1, 0.2 and 0.3 seconds, with gains of
// 1, 0.5, 0.25 and 0.125.
void ReadLayers(const NotationLine& line, Instrument& instrument) {
  Layer layer{.wave = ReadWave(line)};
  Repetition repetition;
  for (size_t i = 2; i < line.words.size(); ++i) ReadOption(line, line.words[i], layer, repetition);
  // A length of 0 depends on how long the note is held, so it cannot be checked here.
  if (layer.length > 0 && layer.attack >= layer.length) line.Fail("the attack is longer than the layer");
  for (int round = 0; round < repetition.count; ++round) {
    // A comma at the end of the list is harmless, but an empty pitch before another one fails in
    // ReadPitch.
    for (std::string_view rest = line.Word(1); !rest.empty(); rest = SplitAt(rest, ',').second) {
      layer.pitch = ReadSweep(line, SplitAt(rest, ',').first);
      instrument.push_back(layer);
      layer.start += repetition.every;
      layer.gain *= repetition.fade;
    }
  }
}

// False leaves the line untouched, so the caller can go on to read it as something else.
bool ReadMastering(const NotationLine& line, Score& score) {
  if (line.Word(0) == "level")
    score.level = line.Number(line.Word(1), 0.01f, 0.9f);
  else if (line.Word(0) == "reverb")
    score.reverb = line.Number(line.Word(1), 0, 1);
  else
    return false;
  return true;
}

}  // namespace sb
