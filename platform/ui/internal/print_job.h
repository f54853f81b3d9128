// PrintJob: the printer of a CPrintInfo and the pages being printed on it. Internal to the
// platform layer.
#pragma once

#include <QPainter>
#include <QPrinter>

#include "platform/ui/internal/device_context.h"

class QWidget;

class PrintJob {
public:
    PrintJob();

    // Whether a print without a dialog has somewhere to go: a default printer, or the file a
    // test prints to.
    static bool HasDefaultPrinter();

    // Chooses the printer: the default one when bDirect and there is one, else through the
    // print dialog over parent. FALSE when the dialog was cancelled.
    bool prepare(bool bDirect, QWidget* parent);
    // Starts the job on its first page; false when the printer cannot print. Until then the
    // context tells the printer's measures and draws nothing, and a job never begun prints
    // nothing.
    bool begin();
    void newPage();
    // Ends the job begun; nothing for one never begun.
    void end();
    HDC dc() { return &m_dc; }

private:
    QPrinter m_printer;
    QPainter m_painter;
    HDC__ m_dc;
};
