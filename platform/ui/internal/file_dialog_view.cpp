#include "platform/ui/internal/file_dialog_view.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include "platform/ui/translation.h"

namespace {

// The context of the dialog's texts in the program's translations; AFX_TEXT names it again for
// lupdate.
constexpr char CONTEXT[] = "FileDialog";

// The narrowest the name column is made to leave the others their room.
constexpr int MIN_NAME_WIDTH = 120;

QString Translated(LPCTSTR lpszText) {
    return QString::fromStdString(AfxTranslate(CONTEXT, lpszText));
}

}  // namespace

FileKinds::FileKinds()
    : m_strFolder(Translated(AFX_TEXT("FileDialog", "Folder"))),
      m_strDrive(Translated(AFX_TEXT("FileDialog", "Drive"))) {}

QString FileKinds::type(const QFileInfo& info) const {
    if (info.isRoot()) {
        return m_strDrive;
    }
    if (info.isDir()) {
        return m_strFolder;
    }
    return QFileIconProvider::type(info);
}

void FitFileColumns(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (list == nullptr || model == nullptr) {
        return;
    }
    QObject::connect(model, &QFileSystemModel::directoryLoaded, list, [list]() {
        QHeaderView* header = list->header();
        int nOthers = 0;
        for (int column = 1; column < header->count(); ++column) {
            list->resizeColumnToContents(column);
            nOthers += header->sectionSize(column);
        }
        // The name column takes the room the others leave, as long as that holds a name of a
        // few letters; a long name is cut rather than a date. The list's vertical scroll bar
        // may come only once the rows are laid out: its room is kept.
        const QScrollBar* bar = list->verticalScrollBar();
        const int nRoom =
            list->viewport()->width() - nOthers - (bar->isVisible() ? 0 : bar->sizeHint().width());
        if (nRoom >= MIN_NAME_WIDTH) {
            header->resizeSection(0, nRoom);
        }
    });
}
