// Qt's own file dialog, mended where Qt leaves it short. Its list names a folder's kind through
// the context QAbstractFileIconProvider, which Qt 6's own Russian translation (qtbase_ru.qm of
// Qt 6.4) does not have, so that "Folder" stayed English: the kinds of a folder and of a drive
// come from the program's translations instead. And the list's columns fit what they show once
// a folder has been read, so that no date or kind is cut. Internal to the platform layer.
#pragma once

#include <QFileIconProvider>
#include <QString>

class QFileDialog;

// The kinds of the files the dialog lists: a folder's and a drive's in the program's language,
// any other file's as Qt tells it.
class FileKinds : public QFileIconProvider {
public:
    FileKinds();
    // Asked from Qt's thread that reads the folder: it only returns words made beforehand.
    QString type(const QFileInfo& info) const override;

private:
    QString m_strFolder;
    QString m_strDrive;
};

// Has the dialog's list fit its size, kind and date columns to their contents each time a
// folder has been read.
void FitFileColumns(QFileDialog& dialog);
