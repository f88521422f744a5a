// The panels that open over the settings.
#pragma once

#include "game/core/cloud.h"
#include "game/core/control_panel.h"
#include "scenes/kit/dialogs.h"

namespace sb {

inline constexpr int kSettingsPageOrder = kit::order::kPopup + 2;

void AddLanguagePage(ControlPanel& settings, LanguageSetting& language);
void AddJoystickPage(ControlPanel& settings);
void AddCloudPage(CloudButton& opener);

}  // namespace sb
