// Registers the program's resources with the platform layer, which finds them by identifier.
// Called once at start-up, before the first dialog or window is made.
#pragma once

void RegisterResources();
