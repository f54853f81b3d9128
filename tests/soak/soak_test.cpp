// The soak: a few thousand random actions on the program's map window within the ordinary tests;
// the environment's SOAK_ACTIONS asks for a longer run, SOAK_SEED for another sequence.
#include <cstdlib>
#include <string>

#include "tests/soak/grid_soak.h"

namespace {

constexpr unsigned SEED = 20240611;
constexpr long ACTIONS = 3000;

long FromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 0 ? value : fallback;
}

TEST_F(GridSoak, RandomActionsKeepTheMapRulesAndTheBitmapAndScreenShowTheMap) {
    RunSoak(unsigned(FromEnvironment("SOAK_SEED", SEED)), FromEnvironment("SOAK_ACTIONS", ACTIONS));
}

}  // namespace
