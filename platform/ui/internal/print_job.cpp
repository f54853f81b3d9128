/*
 * Joins a printer, a painter and the device context that drawing code is given. The calls run
 * prepare(), begin(), newPage() between pages, then end(); the context holds the painter only from
 * begin() to end().
 */
#include "platform/ui/internal/print_job.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include "platform/ui/internal/test_seams.h"

PrintJob::PrintJob() : m_dc(nullptr) {
    m_dc.printDevice = &m_printer;
    if (!PrintOutputFile().isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(PrintOutputFile());
    }
}

QString& PrintOutputFile() {
    static QString path;
    return path;
}

bool PrintJob::HasDefaultPrinter() {
    return !PrintOutputFile().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty();
}

bool PrintJob::prepare(bool bDirect, QWidget* parent) {
    // With an output file set, HasDefaultPrinter() is true, so a direct print shows no dialog.
    if (bDirect && HasDefaultPrinter()) {
        return true;
    }
    QPrintDialog dialog(&m_printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintJob::begin() {
    if (!m_painter.begin(&m_printer)) {
        return false;
    }
    m_dc.printer = &m_painter;
    return true;
}

void PrintJob::newPage() {
    m_printer.newPage();
}

void PrintJob::end() {
    m_dc.printer = nullptr;
    if (m_painter.isActive()) {
        m_painter.end();
    }
}
