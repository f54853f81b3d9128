/*
 * Fills the table of libharu's functions from the header's one list.
 */
#include "worksheet/pdf_library.h"

#include <hpdf_version.h>

// Another version's headers stop the build, the soname being fixed.
static_assert(HPDF_MAJOR_VERSION == 2 && HPDF_MINOR_VERSION == 3,
              "libharu's soname is libhpdf-2.3.0.so");

namespace {

bool LookUp(void* library, HpdfFunctions& table) {
    bool ok = true;
    KORVEL_HPDF_FUNCTIONS(KORVEL_LOOK_UP)
    return ok;
}

}  // namespace

const HpdfFunctions* Hpdf() {
    return LoadLibraryTable<HpdfFunctions>("libhpdf-2.3.0.so", LookUp);
}
