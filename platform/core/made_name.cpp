#include "platform/core/made_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

// The names held, in slots that the handler reads while the thread that holds them may be
// anywhere: a slot is taken, filled and only then marked held, with atomic states.
constexpr int SLOTS = 8;
enum SlotState : int { FREE, TAKEN, HELD };

struct Slot {
    std::atomic<int> state{FREE};
    MadeName::Kind kind = MadeName::file;
    char path[PATH_MAX] = {};
};

static_assert(std::atomic<int>::is_always_lock_free);
Slot s_slots[SLOTS];

// Unlinks every file in the open folder, reading it again until a pass finds none left, since
// entries removed while a folder is read may move others past the reading. getdents64 and
// unlinkat are plain system calls, as a signal handler may make.
void UnlinkFilesIn(int folder) {
    alignas(dirent64) char buffer[4096];
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(folder, 0, SEEK_SET);
        ssize_t count = 0;
        while ((count = ::getdents64(folder, reinterpret_cast<dirent64*>(buffer), sizeof buffer)) >
               0) {
            for (ssize_t at = 0; at < count;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
                    ::unlinkat(folder, entry->d_name, 0) == 0) {
                    removed = true;
                }
                at += entry->d_reclen;
            }
        }
    }
}

void Remove(const Slot& slot) {
    switch (slot.kind) {
        case MadeName::file:
            ::unlink(slot.path);
            break;
        case MadeName::folderOfFiles:
            if (const int folder = ::open(slot.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                folder >= 0) {
                UnlinkFilesIn(folder);
                ::close(folder);
            }
            ::rmdir(slot.path);
            break;
        case MadeName::emptyFolder:
            ::rmdir(slot.path);
            break;
    }
}

// The handler of SIGINT and SIGTERM: the files and the folders of files first, then the empty
// folders that held them; then the signal again, now with its default action, which ends the
// process once the handler returns.
void RemoveHeldNames(int signal) {
    for (const bool folders : {false, true}) {
        for (const Slot& slot : s_slots) {
            if (slot.state.load(std::memory_order_acquire) == HELD &&
                (slot.kind == MadeName::emptyFolder) == folders) {
                Remove(slot);
            }
        }
    }
    ::raise(signal);
}

bool SetHandler() {
    struct sigaction action {};
    action.sa_handler = RemoveHeldNames;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL) {
            ::sigaction(signal, &action, nullptr);
        }
    }
    return true;
}

}  // namespace

void MadeName::Hold(const std::string& path, Kind kind) {
    [[maybe_unused]] static const bool handlerSet = SetHandler();
    Release();
    if (path.size() >= PATH_MAX) {
        return;
    }
    for (int i = 0; i < SLOTS; ++i) {
        Slot& slot = s_slots[i];
        int expected = FREE;
        if (slot.state.compare_exchange_strong(expected, TAKEN)) {
            slot.kind = kind;
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.state.store(HELD, std::memory_order_release);
            m_nSlot = i;
            return;
        }
    }
}

void MadeName::Release() {
    if (m_nSlot >= 0) {
        s_slots[m_nSlot].state.store(FREE, std::memory_order_release);
        m_nSlot = -1;
    }
}
