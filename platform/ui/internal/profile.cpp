/*
 * Opens an application's settings and brings over those kept under an older key. The move copies
 * first and deletes last, so a failed write leaves the old file in place.
 */
#include "platform/ui/internal/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString FolderName(const std::string& profileName) {
    return QString::fromStdString(profileName).toLower();
}

}  // namespace

std::unique_ptr<QSettings> OpenProfile(const std::string& profileName) {
    const QString name = FolderName(profileName);
    return std::make_unique<QSettings>(name, name);
}

void MoveKeyedProfile(const std::string& registryKey, const std::string& profileName) {
    const std::unique_ptr<QSettings> profile = OpenProfile(profileName);
    QSettings keyed(QString::fromStdString(registryKey), QString::fromStdString(profileName));
    const QString keyedFile = keyed.fileName();
    // An existing profile wins over the keyed one, which also makes a second call do nothing.
    if (QFileInfo::exists(profile->fileName()) || !QFileInfo::exists(keyedFile)) {
        return;
    }
    for (const QString& key : keyed.allKeys()) {
        profile->setValue(key, keyed.value(key));
    }
    // QSettings may delay its writing; the file and status can be judged only after sync().
    profile->sync();
    if (profile->status() == QSettings::NoError && QFileInfo::exists(profile->fileName())) {
        QFile::remove(keyedFile);
        QDir().rmdir(QFileInfo(keyedFile).path());
    }
}
