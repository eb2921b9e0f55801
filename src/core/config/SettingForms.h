#pragma once

#include "core/config/Settings.h"

namespace lantern {

/// The forms that docs/settings.md gives the values of the settings, checked at start so that a mistake in the file is
/// told at once instead of failing later, far from its cause. Throws `SettingsError` on the first value out of form,
/// naming its key and what is wrong with the value, but never the value, which may be a secret.
void CheckSettingForms(const Settings& settings);

}  // namespace lantern
