/*
 * Keeps two tables by identifier, one of dialog templates and one of XPM images. Each is made on
 * its first use, so even a registration during static initialisation finds its table ready. Only
 * pointers are stored, and registering an identifier again replaces the earlier pointer.
 */
#include "platform/ui/resource_table.h"

#include <map>

namespace {

std::map<UINT, const DialogTemplate*>& DialogTemplates() {
    static std::map<UINT, const DialogTemplate*> templates;
    return templates;
}

std::map<UINT, const char* const*>& Icons() {
    static std::map<UINT, const char* const*> icons;
    return icons;
}

template <typename T>
T Find(const std::map<UINT, T>& table, UINT nID) {
    const auto it = table.find(nID);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

void AfxRegisterDialogTemplate(const DialogTemplate& dialogTemplate) {
    DialogTemplates()[dialogTemplate.nID] = &dialogTemplate;
}

const DialogTemplate* AfxFindDialogTemplate(UINT nID) {
    return Find(DialogTemplates(), nID);
}

void AfxRegisterIcon(UINT nID, const char* const* xpm) {
    Icons()[nID] = xpm;
}

const char* const* AfxFindIcon(UINT nID) {
    return Find(Icons(), nID);
}
