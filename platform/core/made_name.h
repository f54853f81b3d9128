// MadeName: a file or folder that the process made on its way to an output and that nothing may
// leave behind: the temporary file beside a file being replaced, the folder that frames are
// staged in. While a name is held, SIGINT and SIGTERM still end the process as they would, but
// their handler first removes every name held (with unlink and rmdir only, as a signal handler
// may) and then raises the signal again. The handler is set when the first name is held, for
// each of the two signals that is not ignored or handled already.
#pragma once

#include <string>

class MadeName {
public:
    enum Kind {
        file,           // unlinked
        emptyFolder,    // removed when it is empty
        folderOfFiles,  // its files unlinked, then itself removed
    };

    MadeName() = default;
    MadeName(const MadeName&) = delete;
    MadeName& operator=(const MadeName&) = delete;
    ~MadeName() { Release(); }

    // Holds the path, as the process's working folder resolves it, until Release. The name is
    // made and held inside one SignalsHeld scope, so that no signal comes between the two. A
    // path longer than PATH_MAX, or more names than the handler has room for (eight), are not
    // held.
    void Hold(const std::string& path, Kind kind);
    // The name is the process's own no longer: it has its place, or it is gone.
    void Release();

private:
    int m_nSlot = -1;
};
