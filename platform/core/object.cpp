/*
 * Supplies the root class's record; its null factory makes CreateObject return null.
 */
#include "platform/core/object.h"

namespace {
const CRuntimeClass classCObject{"CObject", sizeof(CObject), 0xFFFF, nullptr};
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}
