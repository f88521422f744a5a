/*
 * Runs the bubble from a few clocks that each frame advances. The answer to the boss comes first,
 * then her death or revival line or, when neither is in hand, the idle chatter, and at the end the
 * line for a fallen boss. All these steps share one label and one scale. The texts are chosen by
 * the stage read at creation.
 */
#include "game/enemies/story/player_chat.h"

#include "game/core/database.h"
#include "game/enemies/story/boss_talk.h"
#include "game/run/lookup.h"
#include "game/run/player_die.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kReplyDelay = 2, kReplyEnd = 7;
constexpr float kChatterFrom = 15, kChatterTo = 20;
constexpr float kEventLine = 7;
constexpr int kLastIndex = kMostBossLines - 1;

bool Storied(int stage) { return stage >= 1 && stage <= kStoryStages; }

}  // namespace

void PlayerChat::OnCreate() {
  stage_ = SceneStage();
  talk_ = TheController<CTRL_BossMent>();
  death_ = TheController<PlayerDie>();
}

void PlayerChat::OnStart() {
  txt.clear();
  AddText();
  Say(SelectText());
}

// A stage outside 1 to 5 has no ambient lines, so the list can be empty and Pick is then not
// asked.
std::string PlayerChat::SelectText() const { return txt.empty() ? std::string() : Looks().Pick(txt); }

void PlayerChat::AddText() {
  const std::vector<std::string> lines = AmbientLines(stage_, Database::data.MagneticItem);
  txt.insert(txt.end(), lines.begin(), lines.end());
}

std::string PlayerChat::Active_to_BossMent(int lineIndex) const {
  // Reply throws for a stage without a story, hence the test before it.
  return Storied(stage_) ? Reply(stage_, lineIndex) : std::string();
}

// Later steps overwrite the text and the scale that earlier ones set.
void PlayerChat::OnUpdate() {
  curTime += Time::delta;
  Answer();
  if (!DeathOrRevival()) Chatter();
  FallLine();
}

void PlayerChat::Answer() {
  if (!talk_->BossMent[index] || BossMent_End[index] || PlayerDead()) return;
  BossMentTime += Time::delta;
  if (!BossMent[index]) {
    // The index counts from 0 and the replies from 1.
    Say(Active_to_BossMent(index + 1));
    BossMent[index] = true;
    curTime = 0;
  }
  // The text is set at once, but the bubble starts to grow only past 2 seconds, is open near 2.5
  // and closes past 7.
  if (BossMentTime <= kReplyDelay) return;
  if (!IsOpen()) OpenStep();
  if (!IsOpen() || BossMentTime <= kReplyEnd) return;
  Close();
  BossMentTime = 0;
  BossMent_End[index] = true;
  if (index < kLastIndex) ++index;
  Say(SelectText());
}

// Her fall holds the bubble open until she rises; the word after that lasts seven seconds.
bool PlayerChat::DeathOrRevival() {
  const bool ownLines = stage_ >= 1 && stage_ < kStoryStages;
  if (talk_->playerDie && !playerdie) {
    if (ownLines) {
      Open();
      Say(DeathReply(stage_));
    }
    playerdie = true;
    curTime = 0;
    return true;
  }
  if (talk_->playerDie || !playerdie) return false;
  playerDieTime += Time::delta;
  if (ownLines) {
    Open();
    Say(RevivalReply(stage_));
  }
  if (playerDieTime > kEventLine) {
    Close();
    playerdie = false;
    curTime = playerDieTime = 0;
  }
  return true;
}

void PlayerChat::Chatter() {
  // While she is down the clock is held at zero, so the chatter can neither close the bubble nor
  // replace her death line.
  if (PlayerDead() && curTime < kChatterTo) {
    curTime = 0;
    return;
  }
  if (curTime <= kChatterFrom) return;
  if (!IsOpen() && !popup) OpenStep();
  if (IsOpen() && !popdown) popup = popdown = true;
  if (!IsOpen() || curTime <= kChatterTo) return;
  Close();
  if (!PlayerDead()) {
    popup = popdown = false;
    curTime = 0;
  }
  Say(SelectText());
}

void PlayerChat::FallLine() {
  if (!BossDie) return;
  // The sum is kept in the condition itself, so the clock runs in stages without a fall line too.
  if ((BossDieMentTime += Time::delta) >= kEventLine) {
    Close();
    BossDie = false;
    BossDieMentTime = 0;
  } else if (Storied(stage_)) {
    Open();
    Say(FallReply(stage_));
  }
}

void PlayerChat::Say(const std::string& text) {
  Label& label = playerchat->Need<Label>();
  // Neither an empty string nor the dots are a term, so both bypass the lookup.
  if (text.empty() || text == kSpeechless) {
    label.SetText(text);
  } else {
    label.SetTerm(text);
  }
}

// The last step may pass 1, which is why IsOpen accepts anything from 1 up.
void PlayerChat::OpenStep() { Scale() += 2 * Time::delta; }

bool PlayerChat::PlayerDead() const { return death_->playerDie; }

}  // namespace sb
