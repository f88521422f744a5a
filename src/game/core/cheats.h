// Tools for testing, which only the debug edition puts on its screens.
#pragma once

#include "game/progression/stage_select.h"
#include "game/run/mages.h"
#include "platform/services/audio_source.h"

namespace sb {

class CheatPanel final : public Component {
 public:
  Ref<Label> nowStage;
  Ref<StageButton> _StageButton;
  Ref<BasicLow_ChangeButton> _BasicLow_ChangeButton;

  // Also completes the story of the stage that is passed.
  void StageUP();
  void ResetStage();
  void GetMagnet() { SetMagnet(true); }
  void ResetMagnet() { SetMagnet(false); }
  void GetCharacter();
  void GetGold();
  void GetGem();
  void GetSoul();
  void ClearData();
  void RemoveAD();
  void GetFreeRoulette();

 private:
  void OnEnable() override { UpdateStage(); }
  void UpdateStage();
  static void SetMagnet(bool paid);
};

class ClearData final : public Component {
 public:
  void ClearAllData();
  void AddResetTicket();
};

class AddGold final : public Component {
 public:
  void Addgold();
};

class MagneticOff final : public Component {
 public:
  void Magnetic_Off();
  // Lets the timed magnet run out now.
  void SouldADD();
  void AddMoney();
};

class StageDown final : public Component {
 public:
  void DownStage();
  // Stops at the endless stage.
  void UpStage();
};

class TestButton final : public Component {
 public:
  float power = 0.5f;

  void Test();
};

class TestSoundPlay final : public Component {
 public:
  Ref<AudioSource> teset;

  void Test_Button() { teset->Play(); }
};

}  // namespace sb
