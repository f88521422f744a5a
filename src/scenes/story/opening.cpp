#include "scenes/story/opening.h"

#include "game/core/opening.h"
#include "scenes/home/meadow.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr int kCaptions = 6;

void AddCaptions(Object& screen, Object& wayHome) {
  Object& strip = Panel(screen, Bottom(150, 300, 50), kInk.WithAlpha(0.8f), 48).object();
  Object* next = &wayHome;
  for (int number = kCaptions; number >= 1; --number) {
    const std::string digit = std::to_string(number);
    Object& caption = Term(strip, Fill(36), "Opening0" + digit, kHeading.In(kCream.WithAlpha(0))).object();
    caption.name = "Text" + digit;
    caption.Add<BottomText>().Next_text = std::exchange(next, &caption);
  }
  next->Need<BottomText>().start = true;
  // The strip shows only as much as the caption on it.
  strip.Add<EachFrame>([&strip] {
    float shown = 0;
    for (const Object* caption : strip.children()) shown = std::max(shown, caption->Need<Label>().color.a);
    strip.Need<Image>().color.a = 0.8f * shown;
  });
}

Object& AddWayHome(Object& screen) {
  Object& way = Group(screen, "WayHome");
  MoveToHome_Intro& home = way.Add<MoveToHome_Intro>();
  const Key skip = IconTextButton(way, Pin(anchor::kTopRight, {-36, 36}, {300, 112}), "skip", "Skip", kRaised,
                                  Call<&MoveToHome_Intro::goHome>(home));
  home.Continue = skip.object;
  home.Loading = Term(way, Bottom(50, 70), "LOADING", kOnField).object();
  home.Loading->SetActive(false);
  return way;
}

}  // namespace

void BuildOpeningScene() {
  AddMeadow();
  AddFigure("Rero", Vec3(0), kFacingCamera, Motion::Idle);
  Object& screen = Screen("Opening", order::kHud);
  AddCaptions(screen, AddWayHome(screen));
  AudioSource& music = screen.Add<AudioSource>("music_opening", Audio::Group::BGM);
  music.loop = music.playOnEnable = true;
  AddFadeIn();
}

}  // namespace sb
