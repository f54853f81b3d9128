// Byte and number arrays across the page's bindings: in as Uint8Array, back as fresh typed-array
// copies, so the page never holds a view into the module's memory, which moves when it grows.
#pragma once

#include <emscripten/val.h>

#include <vector>

#include "platform/core/types.h"

template <typename T>
emscripten::val CopyOut(const std::vector<T>& data) {
    return emscripten::val(emscripten::typed_memory_view(data.size(), data.data()))
        .template call<emscripten::val>("slice");
}

inline std::vector<BYTE> CopyIn(const emscripten::val& array) {
    return emscripten::convertJSArrayToNumberVector<BYTE>(array);
}
