#include "print_job.h"

#include <QPrintDialog>
#include <QPrinterInfo>

PrintJob::PrintJob() : m_dc(nullptr) {
    if (!outputFile().isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(outputFile());
    }
}

QString& PrintJob::outputFile() {
    static QString path;
    return path;
}

bool PrintJob::prepare(bool bDirect, QWidget* parent) {
    const bool hasPrinter =
        !outputFile().isEmpty() || !QPrinterInfo::defaultPrinterName().isEmpty();
    if (bDirect && hasPrinter) {
        return true;
    }
    QPrintDialog dialog(&m_printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintJob::begin() {
    return m_painter.begin(&m_printer);
}

void PrintJob::newPage() {
    m_printer.newPage();
}

void PrintJob::end() {
    m_painter.end();
}
