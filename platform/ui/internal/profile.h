// Where an application's profile (its settings) is kept: Qt's settings file in the user's
// configuration folder, named after the application in lower case, <name>/<name>.conf there
// ($XDG_CONFIG_HOME, else ~/.config: ~/.config/korvel/korvel.conf).
#pragma once

#include <memory>
#include <string>

#include <QSettings>

// The profile of the application with the name, opened.
std::unique_ptr<QSettings> OpenProfile(const std::string& profileName);

// Moves the profile that was kept under the registry key (<key>/<name>.conf of the same folder)
// into the profile's place, unless the profile is there already: its values are written there,
// and only then is the old file removed, and its folder when that is left empty.
void MoveKeyedProfile(const std::string& registryKey, const std::string& profileName);
