/*
 * Puts the player's state on the screen. The bar follows the hit-point event, the labels take
 * their text from sources set at creation, and the blood screen runs its own fade and then hides
 * itself.
 */
#include "game/run/player_displays.h"

#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/run/character.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "platform/services/audio_source.h"
#include "platform/services/text.h"
#include "platform/world/random.h"

namespace sb {
namespace {

// Shown at an alpha of 0.3, the red edge is gone after about three seconds.
constexpr float kBloodFadePerSecond = 0.1f;

std::string OutOf(double current, double most, int decimals) {
  return FormatNumber(current, decimals) + " / " + FormatNumber(most, decimals);
}

}  // namespace

void PlayerHPbar::OnEnable() {
  Slider& HP_Slider = object().Need<Slider>();
  if (AtHome()) return HP_Slider.SetValue(1);
  PlayerCtrl& player = ThePlayer<PlayerCtrl>();
  const auto Update_PlayerCurHP = [&] {
    // At 0 the share is not computed, which also avoids dividing 0 by a maximum of 0.
    HP_Slider.SetValue(player.PlayerCurHP() > 0 ? player.HealthShare() : 0);
  };
  // Set once by hand, since the event comes only with the next change.
  Update_PlayerCurHP();
  WhileEnabled(player.PlayerCurHP_ValueChange, Update_PlayerCurHP);
}

void PlayerHPText::OnCreate() {
  Label& label = object().Need<Label>();
  if (AtHome())
    return label.SetSource([&most = Database::data._PlayerMaxHP] { return OutOf(most, most, 0); });
  label.SetSource([player = Ref(ThePlayer<PlayerCtrl>())] {
    // The current value alone picks the decimals, for both numbers.
    return OutOf(player->PlayerCurHP(), player->PlayerMaxHP, player->PlayerCurHP() > 10 ? 0 : 1);
  });
}

void PlayerPic::ChangePlayerPic() {
  // Without a chosen character the icon stays as it is.
  if (const auto chosen = ChosenCharacter())
    object().Need<Image>().icon = std::array{PlayerLow, PlayerMid, PlayerHigh}[*chosen];
}

void BloodScreen::OnEnable() {
  // With no sounds listed the edge still fades, silently.
  if (DamageSound_List.empty()) return;
  AudioSource& source = object().Need<AudioSource>();
  source.clip = Looks().Pick(DamageSound_List);
  source.Play();
}

void BloodScreen::OnUpdate() {
  float& alpha = object().Need<Image>().color.a;
  if (alpha <= 0) return object().SetActive(false);
  alpha -= kBloodFadePerSecond * Time::realDelta;
}

void PlayStageText::OnCreate() {
  object().Need<Label>().SetSource(
      [manager = Ref(TheController<GameManager>()), director = Ref(TheController<RespawnEnemy>())] {
        // With 30 kills wanted and 32 made, the difference of -2 shows as 0.
        return N0(std::max(static_cast<float>(director->StageEnemyCount) - manager->kill, 0.f));
      });
}

void PausePanel::AgainPlay() { TheController<GameManager>().OnPauseClick(); }

}  // namespace sb
