/*
 * Runs a step and turns std::bad_alloc into a message and FALSE; exceptions of unrelated types
 * pass through to the caller.
 */
#include "app/memory_step.h"

#include <new>

#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

BOOL RunMemoryStep(const std::function<void()>& step) {
    try {
        step();
        return TRUE;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_MEMORY_ALLOC).c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
}
