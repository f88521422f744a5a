/*
 * Handlers for test buttons that write straight into the player's record: stage, balances, magnet,
 * characters and free spins. Some save at once, others leave the change to a later save. The story
 * chapters sit in a table of member pointers, so that the panel can move the stage and the story's
 * progress together.
 */
#include "game/core/cheats.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/run/lookup.h"
#include "game/shop/currencies.h"
#include "platform/visual/camera.h"

namespace sb {
namespace {

// One story stage: the record's field for steps heard, the number of steps, and the field for its
// mask.
struct Chapter {
  int Data::*heard;
  int length;
  bool Data::*masked;
};

constexpr Chapter kChapters[] = {
    {&Data::History_Stage1_Step, 10, &Data::Stage1_Mask},
    {&Data::History_Stage2_Step, 20, &Data::Stage2_Mask},
    {&Data::History_Stage3_Step, 21, &Data::Stage3_Mask},
    {&Data::History_Stage4_Step, 21, &Data::Stage4_Mask},
    {&Data::History_Stage5_Step, 19, &Data::Stage5_Mask},
};
// A story stage added without a row here stops the build, and StageUP's index relies on that.
static_assert(std::size(kChapters) == kStoryStages);

Data& record = Database::data;

void SetPassed(const Chapter& chapter, bool passed) {
  // Passing chapter 2 sets its steps to 20 and lifts its mask; undoing it sets 0 and puts the mask
  // back.
  record.*chapter.heard = passed ? chapter.length : 0;
  record.*chapter.masked = !passed;
}

}  // namespace

void CheatPanel::UpdateStage() { nowStage->SetText("Now : " + std::to_string(record.Stage)); }

void CheatPanel::StageUP() {
  // The old value is the stage just passed: going from 2 to 3 completes `kChapters[1]`. Beyond the
  // story stages only the number moves.
  const int passed = record.Stage++;
  if (passed >= 1 && passed <= kStoryStages) SetPassed(kChapters[passed - 1], true);
  UpdateStage();
  Database::SaveData();
}

void CheatPanel::ResetStage() {
  record.Stage = 1;
  for (const Chapter& chapter : kChapters) SetPassed(chapter, false);
  _StageButton->ResetStage();
  UpdateStage();
  Database::SaveData();
}

void CheatPanel::SetMagnet(bool paid) {
  record.MagneticItem_Pay = paid;
  record.MagneticItem_Free = false;
  // The switch goes on even when `paid` is false. FreeMagnetic turns it off again when it is next
  // created, as the magnet is then neither owned nor free.
  record.MagneticItem = true;
  Database::SaveData();
}

void CheatPanel::GetCharacter() {
  record.Character1_Purcase = record.Character2_Purcase = true;
  Database::SaveData();
}

void CheatPanel::GetGold() {
  Database::Coin.Add(9'999'999);
  Database::SaveData();
}

void CheatPanel::GetGem() {
  if (const GemColour* gems = StageGems()) gems->balance.Add(99'999);
  Database::SaveData();
}

void CheatPanel::GetSoul() { Database::EnemySoul.Add(999'999); }

void CheatPanel::ClearData() {
  record = {};
  // The assignment above goes past the properties, so these balances are set through them as well.
  for (Property<double>* balance : {&Database::Coin, &Database::Level1_Gem, &Database::EnemySoul})
    balance->Set(0);
  // This also puts the portrait right, and saves.
  _BasicLow_ChangeButton->InstallButton();
  UpdateStage();
}

void CheatPanel::RemoveAD() {
  record.Interstitial_RemoveAD = true;
  Database::SaveData();
}

void CheatPanel::GetFreeRoulette() {
  if (const GemColour* gems = StageGems()) record.*gems->freeSpins += 10;
}

void ClearData::ClearAllData() {
  record = {};
  // A cleared record starts with one free spin more than the default.
  ++record.FreeSpin_Level1;
  Database::SaveData();
}

void ClearData::AddResetTicket() { record.MagicResetTicket += 5; }

void AddGold::Addgold() {
  Database::Coin.Add(10'000);
  Database::Level1_Gem.Add(10'000);
}

void MagneticOff::Magnetic_Off() { record.MagneticItem_Free = record.MagneticItem = false; }

// Ends the period by moving its end to now, so that a running countdown expires it in the usual
// way at its next tick.
void MagneticOff::SouldADD() { record.MagneticItem_MaxTime = InCalendar(Now()); }

void MagneticOff::AddMoney() { record.Level1_Gem += 500; }

void StageDown::DownStage() {
  record.Stage = 1;
  Database::SaveData();
}

void StageDown::UpStage() {
  // Stops at the endless stage and, unlike StageUP, leaves the chapters' progress alone.
  record.Stage = std::min(record.Stage + 1, kEndlessStage);
  Database::SaveData();
}

void TestButton::Test() { Camera::Main()->object().Need<ShakeCamera>().VibrateForTime(power); }

}  // namespace sb
