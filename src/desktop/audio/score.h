// What the synthesiser plays, as read from the text files under assets/sounds (whose README gives the
// notation).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace sb {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Moves from one frequency to another over a layer's length, evenly to the ear.
struct Sweep {
  float from = 0;
  float to = 0;
};

struct Modulation {
  float rate = 0;
  float depth = 0;
};

// One oscillator with its envelope and filter. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;  // times the note's frequency; for noise, the centre of its band
  float gain = 1;
  float start = 0;
  float length = 0;  // 0 lasts as long as the note is held
  float attack = 0.004f;
  float decay = 0;  // 0 does not decay
  float release = 0.08f;
  float lowPass = 0;  // 0 is unfiltered
  float resonance = 1;
  Modulation fm, vibrato, tremolo;

  float Seconds(float held) const { return length > 0 ? length : held + release; }
};

using Instrument = std::vector<Layer>;

struct Note {
  float start = 0;
  float held = 0;
  float frequency = 1;  // 1 for effects and drums, whose layers give their pitch in hertz
  float gain = 1;
};

struct Track {
  Instrument instrument;
  float pan = 0;
  std::vector<Note> notes;
};

struct Score {
  std::vector<Track> tracks;
  float level = 0.4f;    // the peak that the finished clip is scaled to
  float reverb = 0;      // how much of the room is heard
  float loopLength = 0;  // if set, whatever rings past it is heard at the clip's beginning

  // Until the last note and its reverberation have died away.
  float RingingSeconds() const;
  float Seconds() const { return loopLength > 0 ? loopLength : RingingSeconds(); }
};

// Its text names the file, the line and what is wrong there.
struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a ".sound" recipe or a ".tune". Throws `ScoreError`.
Score ReadScore(const std::filesystem::path& file);

}  // namespace sb
