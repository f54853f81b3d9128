/*
 * Gives marked tool buttons their own accessibility interface. The mark is a dynamic property of
 * the button's default action: SetToolButtonMark() writes it, the factory looks for it when Qt
 * asks for an interface, and role() and the action methods read it afresh at each call, so a later
 * change of mark shows without a new interface. InstallToolButtonAccessible() must have run before
 * the factory is asked.
 */
#include "platform/ui/internal/tool_button_accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr char MARK[] = "toolButtonMark";

ToolButtonMark MarkOf(const QToolButton* button) {
    const QAction* action = button->defaultAction();
    // A property that was never set converts to 0, which is ToolButtonMark::None.
    return action != nullptr ? ToolButtonMark(action->property(MARK).toInt())
                             : ToolButtonMark::None;
}

class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        switch (MarkOf(button())) {
            case ToolButtonMark::Radio:
                return QAccessible::RadioButton;
            case ToolButtonMark::Check:
                return QAccessible::CheckBox;
            case ToolButtonMark::None:
                break;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The state comes from the button itself, not from the mark, so it is current even when
        // the mark has not changed.
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (button()->isEnabled()) {
            // A disabled button offers neither press nor toggle, in step with doAction(), which
            // ignores both for it.
            names << (MarkOf(button()) == ToolButtonMark::None ? pressAction() : toggleAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        // Either name clicks the button, whatever its mark, so a name obtained before the mark
        // changed still works.
        if (actionName == pressAction() || actionName == toggleAction()) {
            if (button()->isEnabled()) {
                button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* MarkedToolButton(const QString& key, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    // Qt asks with the class names from the object's own class up to its bases. Null lets it go on
    // to its other factories. A mark of None is still a valid property, so such a button gets this
    // interface with the plain button role.
    if (key != QLatin1String("QToolButton") || button == nullptr ||
        button->defaultAction() == nullptr || !button->defaultAction()->property(MARK).isValid()) {
        return nullptr;
    }
    return new ToolButtonAccessible(button);
}

}  // namespace

void SetToolButtonMark(QAction* action, ToolButtonMark mark) {
    action->setProperty(MARK, int(mark));
}

void InstallToolButtonAccessible() {
    static bool bInstalled = false;
    if (!bInstalled) {
        QAccessible::installFactory(&MarkedToolButton);
        bInstalled = true;
    }
}
