/*
 * Creates and destroys the print job where PrintJob is complete.
 */
#include "platform/ui/print_info.h"

#include "platform/ui/internal/print_job.h"

CPrintInfo::CPrintInfo() : m_pJob(std::make_unique<PrintJob>()) {}

CPrintInfo::~CPrintInfo() = default;
