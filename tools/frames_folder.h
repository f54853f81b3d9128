// FramesFolder: the folder that a run's frames go to, filled whole or not at all. The frames are
// written into a fresh folder inside it first (".korvel-frames-PID-XXXXXX", named for the
// process); only once every one is written do the old frames go and the new ones take their
// names. A folder that holds anything but frames (NNNN.png) and the fresh folders of other
// runs is refused before anything is written; a fresh folder whose process has ended (killed)
// is removed, one of a run still going left to it. A missing folder is made (one level). Given
// up before Commit, or ended by SIGINT or SIGTERM, it leaves the folder as it was, or no folder
// where there was none.
#pragma once

#include <string>
#include <vector>

#include "platform/core/made_name.h"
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
    MadeName m_made;           // the folder made, until the frames are in it
    MadeName m_staging;        // the fresh folder, until it is gone
};
