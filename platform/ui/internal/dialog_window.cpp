#include "platform/ui/internal/dialog_window.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/resource_table.h"
#include "platform/ui/translation.h"

namespace {

// a * b / c rounded half away from zero, for non-negative a and b and positive c.
int MulDiv(int a, int b, int c) {
    return (2 * a * b + c) / (2 * c);
}

QString Utf8(LPCTSTR text) {
    return QString::fromUtf8(text ? text : "");
}

// A text of the template (caption, label, button, group box) in the user's language.
QString Translated(LPCTSTR text) {
    return QString::fromStdString(AfxTranslate(AFX_CONTEXT_DIALOG, text));
}

// A label's text as shown when no control takes its mnemonic: "&&" as '&', other '&' dropped.
QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) {
            break;
        }
        shown += text[i];
    }
    return shown;
}

bool HasMnemonic(const QString& text) {
    return !QKeySequence::mnemonic(text).isEmpty();
}

// A group box as dialog templates mean it: an etched frame whose top line runs through the
// middle of the title, so that controls placed a line below the box's top stand inside it.
class GroupBox : public QWidget {
public:
    GroupBox(const QString& title, QWidget* pParent) : QWidget(pParent), m_title(title) {
        setAccessibleName(title);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
        qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
        if (m_title.isEmpty()) {
            return;
        }
        const int nPadding = metrics.horizontalAdvance(u' ') / 2 + 1;
        const QRect title(metrics.averageCharWidth(), 0,
                          metrics.horizontalAdvance(m_title) + 2 * nPadding, metrics.height());
        painter.fillRect(title, palette().window());
        style()->drawItemText(&painter, title, Qt::AlignCenter, palette(), isEnabled(), m_title,
                              QPalette::WindowText);
    }

private:
    QString m_title;
};

// A combo box whose list drops below its field, or above it where the screen ends, whatever
// the style's habit of opening the list over the field.
class DropDownComboBox : public QComboBox {
public:
    explicit DropDownComboBox(QWidget* pParent) : QComboBox(pParent) {
        setItemDelegate(new QStyledItemDelegate(this));
    }

    void showPopup() override {
        QComboBox::showPopup();
        QWidget* pPopup = view()->window();
        QPoint below = mapToGlobal(QPoint(0, height()));
        if (const QScreen* pScreen = screen();
            pScreen && below.y() + pPopup->height() > pScreen->availableGeometry().bottom()) {
            below = mapToGlobal(QPoint(0, -pPopup->height()));
        }
        pPopup->move(below);
    }
};

// The font that the template names, or the system's sans-serif font at the template's size
// where that font is not installed.
QFont TemplateFont(const DialogTemplate& dialogTemplate) {
    const QString family = Utf8(dialogTemplate.lpszFontName);
    QFont font = QFontDatabase::families().contains(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(dialogTemplate.nPointSize);
    return font;
}

// A rectangle in dialog units in pixels, for a font: x by a quarter of the font's average
// character width, y by an eighth of its height, each edge rounded on its own.
QRect MapDialogRect(const QFont& font, int x, int y, int cx, int cy) {
    const QFontMetrics metrics(font);
    const int nAlphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int nBaseX = (nAlphabet / 26 + 1) / 2;
    const int nBaseY = metrics.height();
    const int nLeft = MulDiv(x, nBaseX, 4);
    const int nTop = MulDiv(y, nBaseY, 8);
    return QRect(nLeft, nTop, MulDiv(x + cx, nBaseX, 4) - nLeft, MulDiv(y + cy, nBaseY, 8) - nTop);
}

QWidget* CreateLabel(const DialogControl& control, QWidget* pParent) {
    auto* pLabel = new QLabel(Translated(control.lpszText), pParent);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setWordWrap(true);
    return pLabel;
}

QWidget* CreateIcon(const DialogControl& control, QWidget* pParent) {
    auto* pLabel = new QLabel(pParent);
    if (const char* const* xpm = AfxFindIcon(control.nIconID)) {
        pLabel->setPixmap(QPixmap(xpm));
    }
    return pLabel;
}

QWidget* CreateEdit(const DialogControl& control, QWidget* pParent) {
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setFrame((control.dwStyle & WS_BORDER) != 0);
    return pEdit;
}

QWidget* CreateComboBox(const DialogControl& control, QWidget* pParent) {
    auto* pCombo = new DropDownComboBox(pParent);
    pCombo->setEditable((control.dwStyle & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST);
    for (LPCTSTR entry : control.list) {
        pCombo->addItem(Utf8(entry));
    }
    pCombo->setCurrentIndex(-1);
    pCombo->view()->setVerticalScrollBarPolicy(
        (control.dwStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return pCombo;
}

QWidget* CreatePushButton(const DialogControl& control, QWidget* pParent) {
    auto* pButton = new QPushButton(Translated(control.lpszText), pParent);
    pButton->setDefault((control.dwStyle & BS_DEFPUSHBUTTON) != 0);
    return pButton;
}

// A check box that toggles itself, its text's '&' marking the letter that Alt toggles it with.
QWidget* CreateCheckBox(const DialogControl& control, QWidget* pParent) {
    return new QCheckBox(Translated(control.lpszText), pParent);
}

// The list of a combo box opens as tall as the template's height allows, below the field.
void FitComboBox(QComboBox* pCombo, const QRect& rect) {
    const int nFieldHeight = pCombo->sizeHint().height();
    pCombo->setGeometry(rect.x(), rect.y(), rect.width(), nFieldHeight);
    const int nItemHeight = std::max(1, pCombo->view()->sizeHintForRow(0));
    pCombo->setMaxVisibleItems(std::max(1, (rect.height() - nFieldHeight) / nItemHeight));
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, CDialog& owner, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_owner(owner) {
    setWindowTitle(Translated(dialogTemplate.lpszCaption));
    setFont(TemplateFont(dialogTemplate));
    setFixedSize(MapDialogRect(font(), 0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    QList<QWidget*> widgets;
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* pWidget = CreateControl(control);
        if (control.nID != IDC_STATIC) {
            pWidget->setObjectName(QString::number(control.nID));
            m_controls.insert(control.nID, pWidget);
        }
        widgets.append(pWidget);
    }
    SetMnemonics(dialogTemplate, widgets);
}

QWidget* DialogWindow::CreateControl(const DialogControl& control) {
    QWidget* pWidget = nullptr;
    switch (control.kind) {
        case DialogControl::GroupBox:
            pWidget = new GroupBox(Translated(control.lpszText), this);
            break;
        case DialogControl::Label:
            pWidget = CreateLabel(control, this);
            break;
        case DialogControl::Icon:
            pWidget = CreateIcon(control, this);
            break;
        case DialogControl::Edit:
            pWidget = CreateEdit(control, this);
            break;
        case DialogControl::ComboBox:
            pWidget = CreateComboBox(control, this);
            break;
        case DialogControl::PushButton:
            pWidget = CreatePushButton(control, this);
            break;
        case DialogControl::CheckBox:
            pWidget = CreateCheckBox(control, this);
            break;
    }
    const QRect rect = MapDialogRect(font(), control.x, control.y, control.cx, control.cy);
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        FitComboBox(pCombo, rect);
    } else if (control.kind == DialogControl::Icon) {
        pWidget->setGeometry(QRect(rect.topLeft(), pWidget->sizeHint()));
    } else {
        pWidget->setGeometry(rect);
    }
    if (pWidget->focusPolicy() != Qt::NoFocus) {
        const bool bTabStop = (control.dwStyle & WS_TABSTOP) != 0;
        pWidget->setFocusPolicy(bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
        if (bTabStop && !m_pFirstTabStop) {
            m_pFirstTabStop = pWidget;
        }
    }
    if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
        if (control.nID == IDOK) {
            connect(pButton, &QPushButton::clicked, this, [this] { m_owner.OnOK(); });
        } else if (control.nID == IDCANCEL) {
            connect(pButton, &QPushButton::clicked, this, [this] { m_owner.OnCancel(); });
        }
    }
    return pWidget;
}

// A label's mnemonic moves the focus to the next control in template order that has a tab
// stop; a label without such a control shows its text without the mnemonic.
void DialogWindow::SetMnemonics(const DialogTemplate& dialogTemplate,
                                const QList<QWidget*>& widgets) {
    const auto& controls = dialogTemplate.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* pLabel = qobject_cast<QLabel*>(widgets[qsizetype(i)]);
        if (controls[i].kind != DialogControl::Label || (controls[i].dwStyle & SS_NOPREFIX)) {
            continue;
        }
        QWidget* pBuddy = nullptr;
        for (size_t j = i + 1; j < controls.size() && !pBuddy; ++j) {
            if (controls[j].dwStyle & WS_TABSTOP) {
                pBuddy = widgets[qsizetype(j)];
            }
        }
        if (pBuddy && HasMnemonic(pLabel->text())) {
            pLabel->setBuddy(pBuddy);
        } else {
            pLabel->setText(WithoutMnemonic(pLabel->text()));
        }
    }
}

QWidget* DialogWindow::Control(int nID) const {
    return m_controls.value(nID, nullptr);
}

void DialogWindow::FocusFirstControl() {
    if (!m_pFirstTabStop) {
        return;
    }
    m_pFirstTabStop->setFocus(Qt::TabFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(m_pFirstTabStop)) {
        pEdit->selectAll();
    }
}

void DialogWindow::reject() {
    m_owner.OnCancel();
}

DialogWindow* DialogWindowOf(CDialog* pDlg) {
    return pDlg->m_pWindow;
}
