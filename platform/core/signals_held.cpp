/*
 * Blocks both signals and later restores the saved mask, so an inner scope leaves them blocked for
 * the outer one.
 */
#include "platform/core/signals_held.h"

#include <pthread.h>

SignalsHeld::SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

SignalsHeld::~SignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}
