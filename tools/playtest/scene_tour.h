// What the game holds after many scene changes: it goes through the scenes a player sees, from the logo
// through home, each stage and its story, again and again, staying a moment in each and playing where there
// is a run, and watches the resident memory.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sb {

class Rig;

struct TourOptions {
  int changes = 100;
  // Also draws every frame off screen, as the window would.
  bool draw = false;
  // Seconds in each scene, of the clock that goes on while the game is paused.
  float stay = 2;
};

// Prints `changes` (every scene change, also those the game made by itself), `scenes` (the names visited),
// `firstRssMb` (resident after the first change), `lastRssMb`, `peakRssMb`, and `roundRssMb`, the resident
// memory after each round of the tour. Throws if a scene cannot be loaded or the game quits.
nlohmann::json TourScenes(Rig& rig, const TourOptions& options);

}  // namespace sb
