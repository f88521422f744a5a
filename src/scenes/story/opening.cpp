/*
 * Builds the opening scene over the meadow and offers StartIntro two versions of it, the two-line
 * one and a strip of captions. The captions form a chain in which each names the next, and the
 * last link is the object that carries the way home. That object therefore has to be built before
 * the captions. AddWayHome and AddSimpleOpening can also be called from outside, on any screen.
 */
#include "scenes/story/opening.h"

#include "game/core/opening.h"
#include "scenes/home/meadow.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr int kCaptions = 6;

Object& AddCaptions(Object& screen, Object& wayHome) {
  Object& strip = Panel(screen, Bottom(150, 300, 50), kInk.WithAlpha(0.8f), 48).object();
  // The chain is built from its end, so that each caption can name the one after it. Text6 gets
  // the way home, Text5 gets Text6, and so on; when the loop ends, `next` is Text1, which is
  // marked as the start.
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
    // The captions lie on top of one another and begin transparent, so the strongest alpha among
    // them stands for the strip: a caption at 0.5 gives 0.4. Every child of the strip must carry a
    // Label.
    float shown = 0;
    for (const Object* caption : strip.children()) shown = std::max(shown, caption->Need<Label>().color.a);
    strip.Need<Image>().color.a = 0.8f * shown;
  });
  // It waits for the opening to start it.
  strip.SetActive(false);
  return strip;
}

}  // namespace

MoveToHome_Intro& AddWayHome(Object& screen) {
  Object& way = Group(screen, "WayHome");
  MoveToHome_Intro& home = way.Add<MoveToHome_Intro>();
  const Key skip = IconTextButton(way, Pin(anchor::kTopRight, {-36, 36}, {300, 112}), "skip", "Skip", kRaised,
                                  Call<&MoveToHome_Intro::goHome>(home));
  PressOnBack(skip.button);
  home.Continue = skip.object;
  home.Loading = Term(way, Bottom(50, 70), "LOADING", kOnField).object();
  home.Loading->SetActive(false);
  return home;
}

Object& AddSimpleOpening(Object& screen) {
  Object& simple = Group(screen, "SimpleOpening");
  Intro& intro = screen.Add<Intro>();
  // Made before the two lines, so that it lies behind them.
  intro.panel = Panel(simple, Fill(), kBlack, 0);
  intro.text1 = Term(simple, Centered({960, 160}, {0, -100}), "GameTitle", kBanner.In(kGold.WithAlpha(0)));
  intro.text2 =
      Term(simple, Centered({960, 160}, {0, 60}), "GameMotto", kHeading.Outlined().In(kCream.WithAlpha(0)));
  return simple;
}

// The captions play in place of the simple opening, to the opening's own tune.
void BuildOpeningScene() {
  AddMeadow();
  AddFigure("Rero", Vec3(0), kFacingCamera, Motion::Idle);
  Object& screen = Screen("Opening", order::kHud);
  StartIntro& opening = screen.Add<StartIntro>();
  opening.Simple_Scene = AddSimpleOpening(screen);
  opening.Animation_Scene = AddCaptions(screen, AddWayHome(screen).object());
  AudioSource& music = screen.Add<AudioSource>("music_opening", Audio::Group::BGM);
  music.loop = true;
  opening.Sound = music;
  AddFadeIn();
}

}  // namespace sb
