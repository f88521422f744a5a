/*
 * Holds the five scenes that follow the bosses. A scene's builder places its toys at once and
 * returns closures, which Captions pairs with caption keys by position; the caller runs each one
 * as its caption appears. No action waits: walks, fades and delayed changes are handed to the reel
 * and go on after the action has returned. The closures keep plain pointers to the toys, so toys
 * that leave are switched off and never destroyed here.
 */
#include "scenes/story/story_beats.h"

#include "game/core/music.h"
#include "platform/visual/model.h"
#include "platform/visual/particles.h"
#include "scenes/kit/theme.h"
#include "scenes/stage/grounds.h"

namespace sb {
namespace {

using namespace kit;

// `model` names both the object and the model it shows. The pointer returned does not own the toy.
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
  // The start is read as this closure is made, so a toy that should begin elsewhere has to be
  // moved there before the call.
  set.reel->Run(
      Tween({.seconds = seconds, .ease = Ease::InOut},
            [toy, from = toy->localPosition, to](float t) { toy->localPosition = Lerp(from, to, t); }));
  // Set on arrival whatever the toy is doing by then, so a pose given during the walk lasts only
  // until the walk's time is up.
  set.reel->After(Seconds(seconds), [model, then] { model->motion = then; });
}

void Pose(Object* toy, Motion motion) { toy->Need<Model>().motion = motion; }

// `color` is for the stars alone; the petals are always kBloom. Both emitters stream and nothing
// here stops them, so each call adds a sparkle that stays.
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

// Keys are made from the stage and the place in the list, counted from 1: the second action of
// stage 3 gets "After3Stage02". Adding or moving an action therefore shifts the captions after it.
// The fixed "0" suits at most nine actions.
std::vector<Beat> Captions(int stage, std::vector<std::function<void()>> actions) {
  std::vector<Beat> beats;
  for (size_t i = 0; i < actions.size(); ++i) {
    beats.push_back(
        {"After" + std::to_string(stage) + "Stage0" + std::to_string(i + 1), std::move(actions[i])});
  }
  return beats;
}

// `set` is a reference, but capturing it with [=] copies the Set itself, so the beats do not
// depend on the caller's object. The same holds for the scenes below.
std::vector<Beat> TheDunes(const Set& set) {
  Object* king = Toy("ScorpionKing", {1.5f, 0, -0.6f}, -150, Motion::Fall);
  // Already in a walking pose before the first beat sends her off, so she does not start from
  // standing still.
  Object* mage = Toy("Rero", {-3.6f, 0, 0.6f}, 90, Motion::Walk);
  Object* flower = Toy("Prop_Daisies", {-0.1f, 0, 1.3f}, 180);
  // Placed now and switched on by the second beat, so that the closures have a toy to point to
  // from the start.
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
  // The first beat moves nothing, but it has to be here: without it every later action would move
  // up to the caption before its own.
  return Captions(2, {[] {},
                      [=] {
                        // The place of the first daisies above; the two have to be changed
                        // together.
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
                        // Where the naga stands, as given above.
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
                        // Leaves two seconds of the Die pose before the wraith goes.
                        set.reel->After(Seconds(2), [wraith] { wraith->SetActive(false); });
                        // Fades the sky in three seconds, over the same beat. It starts from a
                        // fixed colour and not from the camera's present one, so a different
                        // background before it would show as a jump.
                        set.reel->Run(Tween({.seconds = 3}, [camera = set.camera](float t) {
                          camera->background = Lerp(Hex(0x20244A), Hex(0xF0A070), t);
                        }));
                      },
                      [=] {
                        // The flowers appear as she sets off, not when she arrives. She stops
                        // about 0.9 short of them, at (1.5, 1.9) against their (2.1, 1.2).
                        WalkTo(set, mage, {1.5f, 0, 1.9f}, 2.5f);
                        flowers->SetActive(true);
                      },
                      [=] {
                        WalkTo(set, mage, {4.8f, 0, 3}, 4);
                      }});
}

// Puts three sources on one object and stores each in its own field through a pointer to member.
// They loop, so a beat that starts a step sound also has to schedule its stop.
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
struct Ending {
  // A copy, like the pointers below, so the struct can outlive the call that made it.
  Set set;
  EndingSoundManager* steps;
  Object* vodura;
  Object* mage;
  std::vector<Object*> kings;
  std::vector<Object*> garden;
};

void VoduraFalls(const Ending& on) {
  Pose(on.vodura, Motion::Die);
  Sparkle({1.4f, 0, -0.6f}, kBloom);
  on.steps->Step1SoundPlay();
  WalkTo(on.set, on.mage, {-0.8f, 0, 1.4f}, 2);
  // Matches the two seconds of the walk, so the steps end as she stops; change both together. The
  // closure takes the pointer alone and does not refer to `on`.
  on.set.reel->After(Seconds(2), [steps = on.steps] { steps->Step1SoundStop(); });
}

void TheAshTurnsToMeadow(const Ending& on) {
  Pose(on.mage, Motion::Cheer);
  on.vodura->SetActive(false);
  // The material is shared with the ground that uses it, so changing it in place is enough. The
  // meadow's look comes from stage 2.
  on.set.ground->texture = GroundsOf(2).firstGroundTex;
  on.set.camera->background = GroundsOf(2).background;
}

void TheKingsGoHome(const Ending& on) {
  for (size_t i = 0; i < on.kings.size(); ++i) {
    Object* king = on.kings[i];
    // Each king starts and ends 2.4 behind the one before. The first goes from -8 to 9 and the
    // fourth from -15.2 to 1.8: 17 units each in the same six seconds, so the gaps hold all the
    // way.
    const float behind = 2.4f * static_cast<float>(i);
    king->SetActive(true);
    king->localPosition = {-8 - behind, 0, 4};
    // Takes up Walk again at the end, so that no king drops into an idle pose in the moment before
    // he is switched off.
    WalkTo(on.set, king, {9 - behind, 0, 4}, 6, Motion::Walk);
    on.set.reel->After(Seconds(6), [king] { king->SetActive(false); });
  }
}

void SheWalksTheMeadow(const Ending& on) {
  // Moved before WalkTo, which takes its start from the present position.
  on.mage->localPosition = {-4.5f, 0, 1.4f};
  on.steps->Step2SoundPlay();
  WalkTo(on.set, on.mage, {0, 0, 1.2f}, 3.5f);
  on.set.reel->After(Seconds(3.5f), [steps = on.steps] { steps->Step2SoundStop(); });
}

void HerGardenBlooms(const Ending& on) {
  for (Object* flower : on.garden) flower->SetActive(true);
  Sparkle({0, 0, 1}, kGold);
  Pose(on.mage, Motion::Cheer);
}

void SheSkipsIn(const Ending& on) {
  on.steps->Step3SoundPlay();
  // She does not travel in this beat, so the steps have a length of their own, 1.5 seconds, while
  // the spin goes on.
  on.set.reel->After(Seconds(1.5f), [steps = on.steps] { steps->Step3SoundStop(); });
  Pose(on.mage, Motion::Spin);
}

std::vector<Beat> TheEnding(const Set& set) {
  // One Ending is shared by all six closures and lives as long as any of them does. The kings and
  // the garden start empty and are filled in below, before any beat can run.
  auto on = std::make_shared<Ending>(
      Ending{set, AddFootsteps(), Toy("Vodura", {1.4f, 0, -0.6f}, -150), Toy("Rero", {-1.6f, 0, 1}, 150)});
  for (const char* king : {"ScorpionKing", "SunfloraPixie", "SnakeNaga", "Wraith"}) {
    // This place only holds them while they are hidden; TheKingsGoHome puts each at his own start
    // before he walks.
    on->kings.push_back(Toy(king, {-7, 0, -1.5f}, 90, Motion::Walk));
    on->kings.back()->SetActive(false);
  }
  on->garden = {Toy("Prop_Daisies", {-1.2f, 0, 0.4f}, 0), Toy("Prop_Bluebells", {1.2f, 0, 0.6f}, 0)};
  for (Object* flower : on->garden) flower->SetActive(false);

  using Step = void (*)(const Ending&);
  // The order here decides which caption goes with which beat: SheSkipsIn, the sixth, gets
  // "After5Stage06".
  constexpr Step kBeats[] = {VoduraFalls,       TheAshTurnsToMeadow, TheKingsGoHome,
                             SheWalksTheMeadow, HerGardenBlooms,     SheSkipsIn};
  std::vector<std::function<void()>> actions;
  for (const Step beat : kBeats) actions.push_back([on, beat] { beat(*on); });
  return Captions(5, std::move(actions));
}

}  // namespace

// `stage` indexes the table unchecked, so it has to be 1 to 5. The call itself creates the toys,
// so a second one would set out a second cast.
std::vector<Beat> StoryBeats(int stage, const Set& set) {
  using Scene = std::vector<Beat> (*)(const Set&);
  constexpr Scene kScenes[] = {TheDunes, TheMeadow, TheHills, TheGraveyard, TheEnding};
  return kScenes[stage - 1](set);
}

}  // namespace sb
