// FramesFolder: the folder that a run's frames go to, filled whole or not at all. The frames are
// written into a fresh folder inside it first; only once every one is written do the old frames
// go and the new ones take their names. A folder that holds anything but frames (NNNN.png) is
// refused before anything is written, and a missing folder is made (one level). Given up
// before Commit, it leaves the folder as it was, or no folder where there was none.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

class FramesFolder {
public:
    // Checks or makes the folder; throws FileFailure.
    explicit FramesFolder(const std::string& directory);
    FramesFolder(const FramesFolder&) = delete;
    FramesFolder& operator=(const FramesFolder&) = delete;
    ~FramesFolder();

    // Writes frame number into the fresh folder; throws FileFailure. The frames reach the disk
    // together, in Commit.
    void Store(int number, const std::vector<BYTE>& png) const;
    // Brings the frames to the disk, then the old frames go and the new ones move into the
    // folder; throws FileFailure.
    void Commit();

private:
    std::string m_strDirectory;
    std::string m_strStaging;  // the fresh folder inside it; empty once committed
    bool m_bMade = false;      // the folder was made here
};
