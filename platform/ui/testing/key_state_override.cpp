/*
 * Replaces the shared query that stands in for the window system's key state.
 */
#include "platform/ui/testing/key_state_override.h"

#include <utility>

void AfxOverrideAsyncKeyState(KeyDownQuery query) {
    AsyncKeyDownQuery() = std::move(query);
}
