/*
 * Builds the two scenes of logos that follow the launch. In the first, StartManager holds the
 * pictures, and a signal from the Database component chooses which of its two sequences runs. In
 * the second, an Animator with a single state drives everything: its track calls LogoParts::Pose
 * with the elapsed time, and its events play a sound and move on to the next scene. The pose
 * depends on time alone, so the parts need no state of their own between frames.
 */
#include "game/core/logos.h"

#include "game/core/database.h"
#include "platform/visual/animator.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/widgets.h"
#include "scenes/start/start.h"

namespace sb {
namespace {

using namespace kit;

// White with no alpha: raising the alpha alone brings a picture up in its own colours.
constexpr Color kUnseen = kWhite.WithAlpha(0);

// The parts of the game's logo, which its animation moves.
struct LogoParts final : Component {
  static constexpr int kPetals = 12;
  // Used for the closing of the curtain, the length of the state and the event that leaves the
  // scene, so the three stay together when it changes.
  static constexpr float kLength = 5.6f;

  // AddLogoParts has to fill all of these and the petals before the first Pose, which dereferences
  // each one.
  Ref<Rect> light, emblem, title, motto, curtain;
  std::vector<Ref<Rect>> petals;

  // Every value is computed afresh from the time and nothing accumulates, so any moment can be
  // posed directly, as AddLogoParts does with zero.
  void Pose(float seconds) {
    // Gives the eased progress through a span, held at its ends outside it. For the title's span
    // from 1.3 to 1.7, a time of 1.5 gives 0.5. The end must lie after the start, or the division
    // fails.
    const auto during = [seconds](float from, float to, Ease ease) {
      return Eased(ease, std::clamp((seconds - from) / (to - from), 0.f, 1.f));
    };
    light->opacity = during(0.2f, 1.6f, Ease::Out);
    emblem->object().localScale = Vec3(during(0.3f, 1.1f, Ease::Overshoot));
    // Turns in from -40 degrees to upright while it grows, with a sway of up to 3 degrees that
    // goes on afterwards.
    emblem->angle = -40 * (1 - during(0.3f, 1.1f, Ease::Overshoot)) + 3 * std::sin(seconds * 2);
    title->opacity = during(1.3f, 1.7f, Ease::Linear);
    title->object().localPosition.y = 90 * (1 - during(1.3f, 1.9f, Ease::Overshoot));
    motto->opacity = during(2.2f, 2.9f, Ease::Linear);
    // Opening and closing are added up: 1 at the start, 0 from 0.4 s to 4.8 s, 0.5 at 5.2 s and 1
    // at 5.6 s. The two spans must not overlap, or the sum would no longer describe a curtain.
    curtain->opacity = 1 - during(0, 0.4f, Ease::Linear) + during(kLength - 0.8f, kLength, Ease::Linear);
    for (int i = 0; i < kPetals; ++i) {
      // Each petal starts 0.04 s after the one before it: the first blooms from 0.8 s to 1.9 s,
      // the last from 1.24 s to 2.34 s.
      const float bloom = during(0.8f + 0.04f * i, 1.9f + 0.04f * i, Ease::Out);
      // Twelve petals stand 30 degrees apart, and the ring drifts slowly as a whole. Odd ones sit
      // closer in and are smaller; the same odd and even test in AddLogoParts makes them sparkles
      // instead of flowers.
      const float angle = 2 * kPi * i / kPetals + 0.12f * seconds;
      petals[i]->object().localPosition =
          Vec3(std::cos(angle), std::sin(angle), 0) * (i % 2 ? 330.f : 385.f) * bloom;
      petals[i]->object().localScale = Vec3(bloom * (i % 2 ? 0.7f : 1));
      petals[i]->angle = 50 * seconds;
    }
  }
};

// The graph is static, so it is built once and outlives the scene that plays it. The animated
// object must carry both LogoParts, for the track, and LogoSound, for the events.
const AnimatorGraph& LogoAnimation() {
  static const AnimatorGraph graph{{{
      .state = "Logo",
      .length = LogoParts::kLength,
      .events = {At(4.2f, &LogoSound::shhh_sound_Play), At(LogoParts::kLength, &LogoSound::nextScene)},
      .track = [](Object& logo, float seconds) { logo.Need<LogoParts>().Pose(seconds); },
  }}};
  return graph;
}

Rect& RectOf(const Component& widget) { return widget.object().Need<Rect>(); }

// Parts are added from back to front. The petals come before the emblem, so they emerge from
// behind it, and the curtain comes last, so it covers everything.
void AddLogoParts(Object& screen) {
  LogoParts& parts = screen.Add<LogoParts>();
  Gradient(screen, Fill(), kInk, Hex(0x3A2470));
  Icon(screen, Top(0, 1080), "stars");
  Object& middle = Group(screen, "Middle", Centered({1300, 1300}, {0, -200}));
  parts.light = RectOf(Glow(middle, Fill(), kBloom.WithAlpha(0.55f)));
  Icon(parts.light->object(), Fill(60), "rays", kGold.WithAlpha(0.4f)).object().Add<Spin>(10.f);
  for (int i = 0; i < LogoParts::kPetals; ++i) {
    parts.petals.emplace_back(RectOf(Icon(middle, Centered({96, 96}), i % 2 ? "sparkle" : "flower")));
  }
  parts.emblem = RectOf(Icon(middle, Centered({560, 560}), "logo_spellbloom"));
  parts.title =
      RectOf(Term(screen, Top(1220, 200, 40), "GameTitle", kBanner.Sized(156).In(kCream).OneLine()));
  parts.motto = RectOf(Term(screen, Top(1420, 120, 80), "GameMotto", kHeading.In(kGold)));
  parts.curtain = RectOf(Panel(screen, Fill(), kInk, 0));
  // Puts the parts in their opening pose, with the curtain closed, so that the finished layout
  // does not show before the animator's first step.
  parts.Pose(0);
}

}  // namespace

void BuildFirstScene() {
  Object& screen = Screen("Logos", order::kHud);
  StartManager& start = screen.Add<StartManager>();
  start.Logo = Group(screen, "Logo");
  start.Pellucan = Icon(*start.Logo, Centered({560, 560}), "logo_pellucan", kUnseen);
  start.Pellucan->object().localPosition.y = -260;
  start.Taptap = Icon(*start.Logo, Centered({300, 300}, {0, 340}), "logo_channel", kUnseen);
  start.Grade = Icon(*start.Logo, Pin(anchor::kTopRight, {-60, 60}, {170, 170}), "logo_grade", kUnseen);
  start.Logo->SetActive(false);
  start.GoodGameText =
      Term(screen, Centered({860, 600}), "GoodGame", kHeading.Sized(54).In(kCream.WithAlpha(0)));

  // StartManager and its pictures are complete before the database is created, because its signal
  // leads straight into one of the two sequences. The handler is bound in the same statement,
  // ahead of the start it waits for.
  Object::Create("Database").Add<Database>().onStarted.Bind([start = Ref(start)](bool channelStore) {
    channelStore ? start->ActivePellucanLogo_withTapTap() : start->ActivePellucanLogo();
  });
}

void BuildLogoScene() {
  Object& screen = Screen("Logo", order::kHud);
  AddLogoParts(screen);
  // Both this and the parts are added before the animator, whose graph calls on them.
  LogoSound& sound = screen.Add<LogoSound>();
  sound.BG_sound = screen.Add<AudioSource>("music_logo", Audio::Group::BGM);
  sound.shhh_sound = screen.Add<AudioSource>("hush");
  sound.offset = 0.013f;
  screen.Add<Animator>(LogoAnimation());
}

}  // namespace sb
