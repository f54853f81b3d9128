/*
 * Keeps the QApplication behind a private type, so users of the class need no Qt headers.
 */
#include "message_loop.h"

#include <QApplication>

struct CMessageLoop::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

CMessageLoop::CMessageLoop(int& argc, char** argv) : m_pImpl(std::make_unique<Impl>(argc, argv)) {}

CMessageLoop::~CMessageLoop() = default;

int CMessageLoop::Run() {
    return QApplication::exec();
}
