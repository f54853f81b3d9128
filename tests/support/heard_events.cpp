#include "tests/support/heard_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

HeardEvents* s_pHeard = nullptr;

// Qt hands its events to an update handler only while its accessibility is on, which a screen
// reader turns on through the platform; the offscreen platform has none, so the tests turn it on
// the way Qt's own tests of accessibility do.
void SetAccessibilityOn(bool bOn) {
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = integration->accessibility()) {
            accessibility->setActive(bOn);
        }
    }
}

}  // namespace

HeardEvents::HeardEvents() : m_previous(QAccessible::installUpdateHandler(&HeardEvents::Record)) {
    s_pHeard = this;
    SetAccessibilityOn(true);
}

HeardEvents::~HeardEvents() {
    SetAccessibilityOn(false);
    QAccessible::installUpdateHandler(m_previous);
    s_pHeard = nullptr;
}

void HeardEvents::Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (s_pHeard == nullptr || iface == nullptr) {
        return;
    }
    s_pHeard->m_events.push_back({event->type(), iface->role(), iface->text(QAccessible::Name),
                                  iface->text(QAccessible::Description)});
}

std::vector<HeardEvent> HeardEvents::Take() {
    std::vector<HeardEvent> events;
    events.swap(m_events);
    return events;
}

QStringList HeardEvents::Said(QAccessible::Event type, QAccessible::Role role) {
    QStringList said;
    for (const HeardEvent& event : Take()) {
        if (event.type == type && event.role == role) {
            said << (type == QAccessible::DescriptionChanged ? event.description : event.name);
        }
    }
    return said;
}

void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << "{";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i > 0 ? ", \"" : "\"") << texts[i].toStdString() << "\"";
    }
    *os << "}";
}
