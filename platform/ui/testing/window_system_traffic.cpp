/*
 * Reads the counts from one shared record; a reset replaces the whole record.
 */
#include "platform/ui/testing/window_system_traffic.h"

#include "platform/ui/internal/test_seams.h"

int AfxGetKeyStateQueries() {
    return Traffic().keyStateQueries;
}

int AfxGetRepaints() {
    return Traffic().repaints;
}

void AfxResetWindowSystemTraffic() {
    Traffic() = WindowSystemTraffic{};
}
