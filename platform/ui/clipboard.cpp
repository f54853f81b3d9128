#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/core/memory_exception.h"

BOOL SetClipboardImage(int nWidth, int nHeight, const BYTE* pRgb) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || pRgb == nullptr || nWidth <= 0 || nHeight <= 0) {
        return FALSE;
    }
    const QImage image(pRgb, nWidth, nHeight, qsizetype(nWidth) * 3, QImage::Format_RGB888);
    // The clipboard keeps a copy of its own; Qt gives a null image when it finds no memory.
    const QImage copy = image.copy();
    if (copy.isNull()) {
        AfxThrowMemoryException();
    }
    clipboard->setImage(copy);
    return TRUE;
}
