#include "scenes/story/after_stage.h"

#include "game/core/decorations.h"
#include "game/core/music.h"
#include "game/core/opening.h"
#include "game/enemies/story/history.h"
#include "platform/visual/camera.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kFadeIn = 0.6f, kHold = 3.4f, kFadeOut = 0.6f;

// One caption, and what the toys start doing as it appears.
struct Beat {
  std::string caption;
  std::function<void()> action = {};
};

// Plays the beats in turn, then leaves for home as the skip button would.
class StoryReel final : public Component {
 public:
  std::vector<Beat> beats;
  Ref<Label> caption;
  Ref<MoveToHome_Intro> home;

 private:
  void OnStart() override { Run(Play()); }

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

// What a scene's beats work on. They run long after the builder has returned, so they keep copies of this
// and pointers to their toys.
struct Set {
  StoryReel* reel;
  std::shared_ptr<GroundMaterial> ground;
  Camera* camera;
};

Object* Toy(const std::string& model, Vec3 at, float yaw, Motion motion = Motion::Idle) {
  Object& toy = Object::Create(model);
  toy.localPosition = at;
  toy.localRotation = Yaw(yaw);
  toy.Add<Model>(model).motion = motion;
  return &toy;
}

// Walks there, turning to face the way, and then takes up `then`.
void WalkTo(const Set& set, Object* toy, Vec3 to, float seconds, Motion then = Motion::Idle) {
  Model* model = &toy->Need<Model>();
  model->motion = Motion::Walk;
  toy->LookAt(to);
  set.reel->Run(
      Tween({.seconds = seconds, .ease = Ease::InOut},
            [toy, from = toy->localPosition, to](float t) { toy->localPosition = Lerp(from, to, t); }));
  set.reel->After(Seconds(seconds), [model, then] { model->motion = then; });
}

void Pose(Object* toy, Motion motion) { toy->Need<Model>().motion = motion; }

Object& Sparkle(Vec3 at, Color color) {
  Object& sparkle = Object::Create("Sparkle");
  sparkle.localPosition = at;
  sparkle.Add<Particles>(std::vector{Emitter{.sprite = Emitter::Sprite::Star,
                                             .color = color,
                                             .size = {0.16f, 0},
                                             .count = 16,
                                             .life = 1.6f,
                                             .stream = true,
                                             .origin = {0, 0.4f, 0},
                                             .scatter = {0.5f, 0.4f, 0.5f},
                                             .speed = {0.05f, 0.3f},
                                             .drift = {0, 0.5f, 0}},
                                     Emitter{.sprite = Emitter::Sprite::Petal,
                                             .color = kBloom,
                                             .size = {0.14f, 0},
                                             .count = 10,
                                             .life = 2.2f,
                                             .stream = true,
                                             .origin = {0, 0.6f, 0},
                                             .scatter = {0.8f, 0.3f, 0.8f},
                                             .speed = {0.1f, 0.4f},
                                             .drift = {0.3f, 0.4f, 0}}});
  return sparkle;
}

std::vector<Beat> Captions(int stage, std::vector<std::function<void()>> actions) {
  std::vector<Beat> beats;
  for (size_t i = 0; i < actions.size(); ++i) {
    beats.push_back(
        {"After" + std::to_string(stage) + "Stage0" + std::to_string(i + 1), std::move(actions[i])});
  }
  return beats;
}

std::vector<Beat> TheDunes(const Set& set) {
  Object* king = Toy("ScorpionKing", {1.5f, 0, -0.6f}, -150, Motion::Fall);
  Object* mage = Toy("Rero", {-3.6f, 0, 0.6f}, 90, Motion::Walk);
  Object* flower = Toy("Prop_Daisies", {-0.1f, 0, 1.3f}, 180);
  flower->SetActive(false);
  return Captions(1, {[=] {
                        WalkTo(set, mage, {-1.2f, 0, 1.2f}, 3.5f);
                      },
                      [=] {
                        flower->SetActive(true);
                        Sparkle(flower->localPosition, kGold);
                      },
                      [=] { Pose(mage, Motion::Cheer); },
                      [=] {
                        WalkTo(set, mage, {4.5f, 0, 2.5f}, 4);
                        Pose(king, Motion::Die);
                      }});
}

std::vector<Beat> TheMeadow(const Set& set) {
  Object* pixie = Toy("SunfloraPixie", {1.4f, 0, 0}, -160);
  Object* mage = Toy("Rero", {-1.4f, 0, 1}, 160);
  Toy("Prop_Daisies", {0.4f, 0, 1.6f}, 0);
  Toy("Prop_Bluebells", {2.6f, 0, 1.2f}, 30);
  Toy("Prop_Daisies", {-2.6f, 0, -0.6f}, 90);
  return Captions(2, {[] {},
                      [=] {
                        Sparkle({0.4f, 0, 1.6f}, kCream);
                        Pose(pixie, Motion::Cheer);
                      },
                      [=] { Pose(mage, Motion::Cheer); },
                      [=] {
                        WalkTo(set, mage, {-4.5f, 0, 2.4f}, 4);
                        Pose(pixie, Motion::Spin);
                      }});
}

std::vector<Beat> TheHills(const Set& set) {
  Object* naga = Toy("SnakeNaga", {0.8f, 0, -0.4f}, -140);
  Object* mage = Toy("Rero", {-4, 0, 1}, 90, Motion::Walk);
  Toy("Prop_Boulder", {2.8f, 0, -1.2f}, 0);
  Toy("Prop_Heather", {-1.8f, 0, -1}, 0);
  return Captions(3, {[=] {
                        WalkTo(set, mage, {-1.2f, 0, 1.2f}, 3);
                      },
                      [=] { Pose(naga, Motion::Fall); },
                      [=] {
                        Sparkle({0.8f, 0, -0.4f}, kConfirm);
                      },
                      [=] {
                        WalkTo(set, mage, {4.6f, 0, 2.6f}, 4);
                      }});
}

std::vector<Beat> TheGraveyard(const Set& set) {
  Object* wraith = Toy("Wraith", {0.4f, 0, -1.4f}, -170);
  Object* mage = Toy("Rero", {-1.8f, 0, 1.4f}, 150);
  Toy("Prop_Headstone", {2.4f, 0, 0.6f}, -20);
  Object* flowers = Toy("Prop_Daisies", {2.1f, 0, 1.2f}, 0);
  flowers->Need<Model>().tint = Hex(0xFF7070);
  flowers->SetActive(false);
  return Captions(4, {[=] { Pose(wraith, Motion::Cast); },
                      [=] {
                        Pose(wraith, Motion::Die);
                        set.reel->After(Seconds(2), [wraith] { wraith->SetActive(false); });
                        set.reel->Run(Tween({.seconds = 3}, [camera = set.camera](float t) {
                          camera->background = Lerp(Hex(0x20244A), Hex(0xF0A070), t);
                        }));
                      },
                      [=] {
                        WalkTo(set, mage, {1.5f, 0, 1.9f}, 2.5f);
                        flowers->SetActive(true);
                      },
                      [=] {
                        WalkTo(set, mage, {4.8f, 0, 3}, 4);
                      }});
}

EndingSoundManager* AddFootsteps() {
  Object& steps = Object::Create("EndingSound");
  EndingSoundManager& sounds = steps.Add<EndingSoundManager>();
  for (auto [source, clip] : {std::pair{&EndingSoundManager::Step1, "ending_step1"},
                              std::pair{&EndingSoundManager::Step2, "ending_step2"},
                              std::pair{&EndingSoundManager::Step3, "ending_step3"}}) {
    AudioSource& audio = steps.Add<AudioSource>(clip);
    audio.loop = true;
    sounds.*source = audio;
  }
  return &sounds;
}

// On the ash, then through the meadow, then skipping into her garden, with her steps on each.
std::vector<Beat> TheEnding(const Set& set) {
  EndingSoundManager* steps = AddFootsteps();
  Object* vodura = Toy("Vodura", {1.4f, 0, -0.6f}, -150);
  Object* mage = Toy("Rero", {-1.6f, 0, 1}, 150);
  std::vector<Object*> kings;
  for (const char* king : {"ScorpionKing", "SunfloraPixie", "SnakeNaga", "Wraith"}) {
    kings.push_back(Toy(king, {-7, 0, -1.5f}, 90, Motion::Walk));
    kings.back()->SetActive(false);
  }
  std::vector<Object*> garden = {Toy("Prop_Daisies", {-1.2f, 0, 0.4f}, 0),
                                 Toy("Prop_Bluebells", {1.2f, 0, 0.6f}, 0)};
  for (Object* flower : garden) flower->SetActive(false);
  return Captions(5, {[=] {
                        Pose(vodura, Motion::Die);
                        Sparkle({1.4f, 0, -0.6f}, kBloom);
                        steps->Step1SoundPlay();
                        WalkTo(set, mage, {-0.8f, 0, 1.4f}, 2);
                        set.reel->After(Seconds(2), [steps] { steps->Step1SoundStop(); });
                      },
                      [=] {
                        Pose(mage, Motion::Cheer);
                        vodura->SetActive(false);
                        set.ground->texture = GroundsOf(2).firstGroundTex;
                        set.camera->background = GroundsOf(2).background;
                      },
                      [=] {
                        for (size_t i = 0; i < kings.size(); ++i) {
                          const float behind = 2.4f * static_cast<float>(i);
                          kings[i]->SetActive(true);
                          kings[i]->localPosition = {-8 - behind, 0, 4};
                          WalkTo(set, kings[i], {9 - behind, 0, 4}, 6, Motion::Walk);
                          set.reel->After(Seconds(6), [king = kings[i]] { king->SetActive(false); });
                        }
                      },
                      [=] {
                        mage->localPosition = {-4.5f, 0, 1.4f};
                        steps->Step2SoundPlay();
                        WalkTo(set, mage, {0, 0, 1.2f}, 3.5f);
                        set.reel->After(Seconds(3.5f), [steps] { steps->Step2SoundStop(); });
                      },
                      [=] {
                        for (Object* flower : garden) flower->SetActive(true);
                        Sparkle({0, 0, 1}, kGold);
                        Pose(mage, Motion::Cheer);
                      },
                      [=] {
                        steps->Step3SoundPlay();
                        set.reel->After(Seconds(1.5f), [steps] { steps->Step3SoundStop(); });
                        Pose(mage, Motion::Spin);
                      }});
}

Camera* AddCamera(Color sky) {
  Object& camera = Object::Create("Main Camera").SetTag("MainCamera");
  Camera& lens = camera.Add<Camera>();
  lens.fieldOfView = 32;
  lens.background = sky;
  camera.localRotation = Euler(16, 0, 0);
  camera.localPosition = Vec3(0, 0.9f, 0.4f) - camera.forward() * 19.f;
  return &lens;
}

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
  Image& curtain = Panel(screen, Fill(), kInk, 0);
  Label& title = Term(curtain.object(), Centered({900, 200}), "StoryIntroTitle" + std::to_string(stage),
                      kBanner.Sized(84).In(kCream));
  // The title goes with the ink, so that it never stands over the scene that shows through.
  title.object().Add<EachFrame>(
      [&title, &curtain] { title.color.a = std::clamp(curtain.color.a, 0.f, 1.f); });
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

Object& AddWayHome(Object& screen, StoryReel& reel) {
  Object& way = Group(screen, "WayHome");
  MoveToHome_Intro& home = way.Add<MoveToHome_Intro>();
  const Key skip = IconTextButton(way, Pin(anchor::kTopRight, {-36, 36}, {300, 112}), "skip", "Skip", kRaised,
                                  Call<&MoveToHome_Intro::goHome>(home));
  PressOnBack(skip.button);
  home.Continue = skip.object;
  home.Loading = Term(way, Bottom(50, 70), "LOADING", kOnField).object();
  home.Loading->SetActive(false);
  reel.home = home;
  return way;
}

}  // namespace

void BuildAfterStage(int stage) {
  AddEffectSounds();
  Camera* camera = AddCamera(GroundsOf(stage).background);
  Object& screen = Screen("Story", order::kHud);
  StoryReel& reel = screen.Add<StoryReel>();
  const Set set{&reel, AddGround(stage), camera};
  using Scene = std::vector<Beat> (*)(const Set&);
  constexpr Scene kScenes[] = {TheDunes, TheMeadow, TheHills, TheGraveyard, TheEnding};
  reel.beats = kScenes[stage - 1](set);
  Gradient(screen, Bottom(0, 520), kInk.WithAlpha(0), kInk.WithAlpha(0.85f));
  reel.caption =
      Term(screen, Bottom(120, 240, 60), "", kHeading.Sized(50).In(kCream.WithAlpha(0)).Outlined());
  AddWayHome(screen, reel);
  if (stage == kStoryStages) AddDemonEye(screen);
  AudioSource& music =
      screen.Add<AudioSource>(stage == kStoryStages ? "music_ending" : "music_story", Audio::Group::BGM);
  music.loop = music.playOnEnable = true;
  AddCurtain(Screen("Curtain", order::kCurtain), stage);
}

}  // namespace sb
