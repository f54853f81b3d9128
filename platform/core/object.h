// The root of the framework's classes: a run-time class record (name, size, schema and a
// factory for dynamic creation) and the virtual Serialize that documents and windows override.
#pragma once

#include "platform/core/types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    LPCTSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();

    // A new object of the class, or null when the class cannot be created dynamically.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
};

// The run-time class record of a class, declared with DECLARE_DYNCREATE.
#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNCREATE(name)                            \
public:                                                    \
    static const CRuntimeClass class##name;                \
    const CRuntimeClass* GetRuntimeClass() const override; \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(name, schema)                                                       \
    CObject* name::CreateObject() {                                                             \
        return new name;                                                                        \
    }                                                                                           \
    const CRuntimeClass name::class##name { #name, sizeof(name), schema, &name::CreateObject }; \
    const CRuntimeClass* name::GetRuntimeClass() const {                                        \
        return &name::class##name;                                                              \
    }
