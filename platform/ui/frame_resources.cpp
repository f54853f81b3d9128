/*
 * Keeps one map for each kind of resource, from identifier to the caller's template. The register
 * functions fill the maps and the find functions read them, so a frame's resources must be
 * registered before the frame is loaded.
 */
#include "platform/ui/frame_resources.h"

#include <map>

#include <QKeySequence>

#include "platform/ui/internal/frame_host.h"

namespace {

template <typename T>
std::map<UINT, const T*>& Table() {
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::map<UINT, const T*> table;
    return table;
}

template <typename T>
void Register(const T& resource) {
    // Stores the address, not a copy; registering the same identifier again replaces the earlier
    // entry.
    Table<T>()[resource.nID] = &resource;
}

template <typename T>
const T* Find(UINT nID) {
    const auto it = Table<T>().find(nID);
    return it == Table<T>().end() ? nullptr : it->second;
}

}  // namespace

void AfxRegisterMenu(const MenuTemplate& menu) {
    Register(menu);
}

void AfxRegisterAccelerators(const AcceleratorTemplate& accelerators) {
    Register(accelerators);
}

void AfxRegisterToolBar(const ToolBarTemplate& toolBar) {
    Register(toolBar);
}

std::string AfxAcceleratorText(const ACCEL& accel) {
    return SequenceOf(accel).toString(QKeySequence::NativeText).toStdString();
}

const MenuTemplate* AfxFindMenu(UINT nID) {
    return Find<MenuTemplate>(nID);
}

const AcceleratorTemplate* AfxFindAccelerators(UINT nID) {
    return Find<AcceleratorTemplate>(nID);
}

const ToolBarTemplate* AfxFindToolBar(UINT nID) {
    return Find<ToolBarTemplate>(nID);
}
