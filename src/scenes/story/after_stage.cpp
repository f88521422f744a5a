/*
 * Builds the story scene shown after a stage: a camera over that stage's ground, a caption at the
 * bottom, and a curtain with the title. StoryReel then plays a list of beats, each with an
 * optional action and a caption, and goes home after the last. The beats are given the reel, the
 * ground material and the camera, so these have to exist before the list is made. The way home is
 * one shared component, used by the reel's end as well as by the skip button.
 */
#include "scenes/story/after_stage.h"

#include "game/core/decorations.h"
#include "game/core/opening.h"
#include "game/enemies/story/history.h"
#include "platform/visual/camera.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/grounds.h"
#include "scenes/story/opening.h"
#include "scenes/story/story_beats.h"

namespace sb {
namespace {

using namespace kit;

// A beat takes 0.6 + 3.4 + 0.6 = 4.6 seconds, so five beats last 23 seconds. The reel does not
// wait for an action that takes longer.
constexpr float kFadeIn = 0.6f, kHold = 3.4f, kFadeOut = 0.6f;

// Plays the beats in turn, then leaves for home as the skip button would.
class StoryReel final : public Component {
 public:
  // The beats, the caption and the way home have to be set before OnStart, where the reel begins.
  std::vector<Beat> beats;
  Ref<Label> caption;
  Ref<MoveToHome_Intro> home;

 private:
  void OnStart() override { Run(Play()); }

  // The action and the new caption come while the caption is transparent, so the change of words
  // is not seen. A beat without an action only shows its caption, and an empty list leads straight
  // home. The loop holds a reference into the list across its waits, so the list must not be
  // changed while the reel plays.
  Routine Play() {
    for (Beat& beat : beats) {
      if (beat.action) beat.action();
      caption->SetTerm(beat.caption);
      co_await Fade(*caption, 1, {.seconds = kFadeIn});
      co_await Seconds(kHold);
      co_await Fade(*caption, 0, {.seconds = kFadeOut});
    }
    home->goHome();
  }
};

Camera* AddCamera(Color sky) {
  Object& camera = Object::Create("Main Camera").SetTag("MainCamera");
  Camera& lens = camera.Add<Camera>();
  lens.fieldOfView = 32;
  lens.background = sky;
  camera.localRotation = Euler(16, 0, 0);
  // The rotation has to be set first, because forward() depends on it. Stepping 19 units back
  // along the view keeps the point (0, 0.9, 0.4) in the middle of the picture.
  camera.localPosition = Vec3(0, 0.9f, 0.4f) - camera.forward() * 19.f;
  return &lens;
}

// The material is shared between the ground tile and the caller, so a beat that changes it changes
// the ground on screen.
std::shared_ptr<GroundMaterial> AddGround(int stage) {
  auto material = std::make_shared<GroundMaterial>(GroundMaterial{GroundsOf(stage).firstGroundTex});
  Object& ground = Object::Create("Ground");
  ground.Add<GroundTile>(material, 160);
  ground.Add<Breeze>();
  ground.Add<EnvironmentManager>();
  Object& cloud = Object::Create("Clouds");
  cloud.localPosition = {0, 9, 8};
  cloud.localScale = Vec3(60, 1, 60);
  cloud.Add<CloudLayers>().color = kCream.WithAlpha(0.5f);
  CloudsVolume& volume = cloud.Add<CloudsVolume>();
  volume.volumeSamples = 8;
  volume.volumeSize = 2;
  return material;
}

// The curtain that the scene opens behind: a title on ink that fades.
void AddCurtain(Object& screen, int stage) {
  // Everything about the opening hangs on this one image: the title is its child and copies its
  // alpha.
  Image& curtain = Panel(screen, Fill(), kInk, 0);
  Label& title = Term(curtain.object(), Centered({900, 200}), "StoryIntroTitle" + std::to_string(stage),
                      kBanner.Sized(84).In(kCream));
  // The title goes with the ink, so that it never stands over the scene that shows through.
  title.object().Add<EachFrame>(
      [&title, &curtain] { title.color.a = std::clamp(curtain.color.a, 0.f, 1.f); });
  // Stages 1 and 2 have a component of their own on the curtain, which is given the title. Any
  // other stage uses an OpenPanel on a separate object, which is given the curtain instead.
  if (stage == 1) {
    curtain.object().Add<After1Stage_IntroPanel>().text = title.object();
  } else if (stage == 2) {
    curtain.object().Add<After2Stage_IntroPanel>().text = title.object();
  } else {
    Object& holder = Group(screen, "OpenPanel");
    holder.Add<OpenPanel>().intro = curtain.object();
  }
}

void AddDemonEye(Object& screen) {
  Image& eye = Icon(screen, Pin(anchor::kTop, {0, 260}, {360, 220}), "demon_eye");
  eye.object().Add<DemonEye_FadeOut>();
}

}  // namespace

void BuildAfterStage(int stage) {
  AddEffectSounds();
  Camera* camera = AddCamera(GroundsOf(stage).background);
  Object& screen = Screen("Story", order::kHud);
  StoryReel& reel = screen.Add<StoryReel>();
  reel.beats = StoryBeats(stage, {&reel, AddGround(stage), camera});
  // Lies under the caption, which is added after it, and darkens the ground so that light words
  // stay readable.
  Gradient(screen, Bottom(0, 520), kInk.WithAlpha(0), kInk.WithAlpha(0.85f));
  reel.caption =
      Term(screen, Bottom(120, 240, 60), "", kHeading.Sized(50).In(kCream.WithAlpha(0)).Outlined());
  reel.home = AddWayHome(screen);
  // The eye and the ending music belong to the last story stage alone.
  if (stage == kStoryStages) AddDemonEye(screen);
  AudioSource& music =
      screen.Add<AudioSource>(stage == kStoryStages ? "music_ending" : "music_story", Audio::Group::BGM);
  music.loop = music.playOnEnable = true;
  // The curtain has a screen of its own with a higher order, so it covers the caption and the skip
  // button until it fades.
  AddCurtain(Screen("Curtain", order::kCurtain), stage);
}

}  // namespace sb
