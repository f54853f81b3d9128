#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

BOOL SetClipboardImage(int nWidth, int nHeight, const BYTE* pRgb) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || pRgb == nullptr || nWidth <= 0 || nHeight <= 0) {
        return FALSE;
    }
    const QImage image(pRgb, nWidth, nHeight, qsizetype(nWidth) * 3, QImage::Format_RGB888);
    clipboard->setImage(image.copy());
    return TRUE;
}
