/*
 * Parses a tune and its band of instruments, then plays the written bars over the chords to make a
 * score. Reading and performing are separate passes: the constructor gathers chords, tempo and
 * passages from every line, and only then does Arrange work out times and pitches. Settings and
 * chords may therefore stand below the parts that use them. Bars and players keep pointers and
 * views into the lines that were read, so the arranger holds those lines for its whole life.
 */
#include "desktop/audio/tune.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "desktop/audio/notation.h"

namespace sb {
namespace {

constexpr int kMiddleC = 60;
constexpr float kOffBeatGain = 0.82f;
constexpr float kGhostGain = 0.45f;

using Band = std::map<std::string, Instrument>;
using Chord = std::array<int, 3>;  // semitones above C: root, third, fifth

// The steps are views of words owned by the line, which has to outlive the bar.
struct Bar {
  const NotationLine* line;
  std::vector<std::string_view> steps;
};

struct Player {
  const NotationLine* line;
  float gain = 1;
  float pan = 0;
  int shift = 0;
  size_t firstBar = 1;
  size_t lastBar = 0;  // 0 plays to the end
};

// Bars, and everyone who plays them.
struct Passage {
  std::vector<Player> players;
  std::vector<Bar> bars;
};

Band ReadBand(const std::filesystem::path& file) {
  Band band;
  // Points into the map, whose entries stay where they are as others are added. Naming an
  // instrument again goes back to its entry.
  Instrument* current = nullptr;
  for (const NotationLine& line : ReadNotation(file)) {
    if (line.Word(0) == "instrument")
      current = &band[line.Word(1)];
    else if (current)
      ReadLayers(line, *current);
    else
      line.Fail("a layer needs an instrument above it");
  }
  return band;
}

Chord ReadChord(const NotationLine& line, std::string_view name) {
  static const std::map<std::string_view, std::pair<int, int>> kQualities = {
      {"", {4, 7}}, {"m", {3, 7}}, {"dim", {3, 6}}, {"sus", {5, 7}}};
  std::string_view quality = name;
  const std::optional<int> root = TakeNoteName(quality);
  const auto found = kQualities.find(quality);
  // Fail must not return, since the next line uses both results unchecked.
  if (!root || found == kQualities.end()) line.Fail(fmt::format("'{}' is not a chord", name));
  // Third and fifth may pass 11: root 9 with "m" gives 9, 12 and 16. NearMiddleC brings them back
  // into one octave.
  return {*root, *root + found->second.first, *root + found->second.second};
}

Player ReadPlayer(const NotationLine& line) {
  Player player{&line};
  // The first two words are the keyword and the instrument. When an option is repeated, the last
  // one wins.
  for (size_t i = 2; i < line.words.size(); ++i) {
    const auto [name, value] = SplitAt(line.words[i], '=');
    if (name == "gain")
      player.gain = line.Number(value, 0.001f, 10);
    else if (name == "pan")
      player.pan = line.Number(value, -1, 1);
    else if (name == "octave")
      player.shift = 12 * static_cast<int>(line.Number(value, -3, 3));
    else if (name == "from")
      player.firstBar = static_cast<size_t>(line.Number(value, 1, 999));
    else if (name == "to")
      player.lastBar = static_cast<size_t>(line.Number(value, 1, 999));
    else
      line.Fail(fmt::format("unknown option '{}'", name));
  }
  return player;
}

void ReadBars(const NotationLine& line, std::vector<Bar>& bars) {
  bool barLine = true;
  for (const std::string& word : line.words) {
    // A bar opens only at its first step, so doubled or closing bar lines add no empty bars, and
    // PerformBar can divide by the number of steps. "| 1 3 | 5 |" gives a bar of two steps and a
    // bar of one.
    if (word != "|" && barLine) bars.push_back({&line});
    barLine = word == "|";
    if (!barLine) bars.back().steps.push_back(word);
  }
}

// Keeping chords within one octave round middle C makes each move to the next by small steps.
int NearMiddleC(int semitones) { return kMiddleC - 5 + (semitones + 5) % 12; }

std::vector<int> KeysOf(const NotationLine& line, std::string_view step, const Chord& chord) {
  constexpr std::array<std::string_view, 7> kDegrees = {"1", "3", "5", "8", "10", "12", "15"};
  if (step == "c") return {NearMiddleC(chord[0]), NearMiddleC(chord[1]), NearMiddleC(chord[2])};
  if (const std::optional<int> key = KeyOf(step)) return {*key};
  // The position in the list gives the chord note (modulo 3) and the octaves above it (divided by
  // 3). Only the root is placed near middle C and the rest is stacked on it: for chord 7, 11, 14
  // the root is 55, and "10", at position 4, is 55 + 4 + 12 = 71.
  const auto degree = std::ranges::find(kDegrees, step) - kDegrees.begin();
  if (degree == std::ssize(kDegrees)) line.Fail(fmt::format("'{}' is not a note", step));
  return {NearMiddleC(chord[0]) + chord[degree % 3] - chord[0] + 12 * static_cast<int>(degree / 3)};
}

class Arranger {
 public:
  explicit Arranger(const std::filesystem::path& file)
      : lines_(ReadNotation(file)), band_(ReadBand(file.parent_path() / "band.instruments")) {
    for (const NotationLine& line : lines_) Read(line);
    if (chords_.empty() || passages_.empty())
      throw ScoreError(file.string() + ": a tune needs chords and a part");
  }

  // Adds to the stored score, so call it once; a second call would add the tracks again.
  Score Arrange() {
    if (loops_) score_.loopLength = barSeconds() * static_cast<float>(chords_.size());
    for (const Passage& passage : passages_) {
      for (const Player& player : passage.players) score_.tracks.push_back(Perform(player, passage.bars));
    }
    return score_;
  }

 private:
  // In seconds: 4 beats at tempo 120 last 2.
  float barSeconds() const { return beats_ * 60 / tempo_; }

  void Read(const NotationLine& line) {
    const std::string& keyword = line.Word(0);
    if (keyword == "tempo")
      tempo_ = line.Number(line.Word(1), 30, 300);
    else if (keyword == "beats")
      beats_ = line.Number(line.Word(1), 1, 12);
    else if (keyword == "once")
      loops_ = false;
    else if (keyword == "chords")
      AddChords(line);
    else if (keyword == "part")
      AddPlayer(line);
    else if (keyword == "|" && passages_.empty())
      line.Fail("bars need a part above them");
    else if (keyword == "|")
      ReadBars(line, passages_.back().bars);
    else if (!ReadMastering(line, score_))
      line.Fail(fmt::format("unknown keyword '{}'", keyword));
  }

  void AddChords(const NotationLine& line) {
    for (size_t i = 1; i < line.words.size(); ++i) chords_.push_back(ReadChord(line, line.words[i]));
  }

  void AddPlayer(const NotationLine& line) {
    if (!band_.contains(line.Word(1))) line.Fail(fmt::format("unknown instrument '{}'", line.Word(1)));
    // Part lines in a row share the bars that follow. The first part after some bars starts a new
    // passage.
    if (passages_.empty() || !passages_.back().bars.empty()) passages_.emplace_back();
    passages_.back().players.push_back(ReadPlayer(line));
  }

  Track Perform(const Player& player, const std::vector<Bar>& bars) const {
    const size_t lastBar = player.lastBar > 0 ? player.lastBar : chords_.size();
    // Also keeps the subtraction below from wrapping round and the chord index within range.
    if (player.firstBar > lastBar || lastBar > chords_.size())
      player.line->Fail("the part lies outside the chords");
    // A bar too many or too few would put the melody over the wrong chords from there on.
    const size_t span = lastBar - player.firstBar + 1;
    // Written bars repeat to fill the span: 4 bars play twice over 8, while 3 are refused. Testing
    // for none first avoids a remainder by zero.
    if (bars.empty() || span % bars.size() != 0) {
      player.line->Fail(fmt::format("{} written bars do not fill the part's {}", bars.size(), span));
    }
    Track track{band_.at(player.line->Word(1)), player.pan};
    // Lives across bars, so a tie at the start of a bar can lengthen notes from the bar before.
    size_t sounding = 0;
    for (size_t i = 0; i < span; ++i) {
      PerformBar(player, bars[i % bars.size()], player.firstBar - 1 + i, track.notes, sounding);
    }
    return track;
  }

  // The notes from `sounding` on are those that a tie lengthens.
  void PerformBar(const Player& player, const Bar& bar, size_t index, std::vector<Note>& notes,
                  size_t& sounding) const {
    const float stepSeconds = barSeconds() / static_cast<float>(bar.steps.size());
    for (size_t i = 0; i < bar.steps.size(); ++i) {
      if (bar.steps[i] == "-") {
        // After a rest `sounding` equals the number of notes, so a tie there lengthens nothing.
        // After a chord it covers all of the chord's notes.
        for (size_t n = sounding; n < notes.size(); ++n) notes[n].held += stepSeconds;
        continue;
      }
      sounding = notes.size();
      // True where a step falls on a whole beat: with 8 steps and 4 beats, steps 0, 2, 4 and 6;
      // with 6 steps, only 0 and 3.
      const bool onBeat = i * static_cast<size_t>(beats_) % bar.steps.size() == 0;
      // Worked out from the bar's index rather than summed step by step, so rounding errors don't
      // pile up.
      const Note note{.start = static_cast<float>(index) * barSeconds() + static_cast<float>(i) * stepSeconds,
                      .held = stepSeconds,
                      .gain = player.gain * (onBeat ? 1 : kOffBeatGain)};
      Strike(note, *bar.line, bar.steps[i], chords_[index], player.shift, notes);
    }
  }

  static void Strike(Note note, const NotationLine& line, std::string_view step, const Chord& chord,
                     int shift, std::vector<Note>& notes) {
    if (step == ".") return;
    if (step == "o") note.gain *= kGhostGain;
    // Struck sounds keep the note's default frequency and ignore both chord and octave shift.
    if (step == "x" || step == "o") return notes.push_back(note);
    for (const int key : KeysOf(line, step, chord)) {
      note.frequency = FrequencyOf(key + shift);
      notes.push_back(note);
    }
  }

  // Must stay first and unchanged: the bars and players point into it.
  const std::vector<NotationLine> lines_;
  const Band band_;
  Score score_;
  float tempo_ = 120;
  float beats_ = 4;
  bool loops_ = true;
  std::vector<Chord> chords_;
  std::vector<Passage> passages_;
};

}  // namespace

Score ReadTune(const std::filesystem::path& file) { return Arranger(file).Arrange(); }

}  // namespace sb
