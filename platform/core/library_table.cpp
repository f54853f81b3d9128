/*
 * Wraps dlopen, dlsym and dlerror; with RTLD_NOW a library with unresolved symbols fails at
 * opening, not at a later call.
 */
#include "platform/core/library_table.h"

#include <dlfcn.h>

#include <cstdio>

void* OpenLibrary(const char* soname) {
    return ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

void* LibraryFunction(void* library, const char* name) {
    return ::dlsym(library, name);
}

void ReportLibraryFailure() {
    std::fprintf(stderr, "%s\n", ::dlerror());
}
