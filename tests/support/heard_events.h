// What a screen reader hears of the program: while a HeardEvents lives it is Qt's handler of
// accessibility events in place of the platform's bridge, and keeps each event with what it is
// about, read as the event comes (the object's role, name and description).
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

struct HeardEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString description;
};

class HeardEvents {
public:
    HeardEvents();
    ~HeardEvents();
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // The events since the last call.
    std::vector<HeardEvent> Take();
    // What the events of the kind about objects of the role since the last call say, in order:
    // the name of a Focus or NameChanged event's object, the description of a DescriptionChanged
    // one's; the other events are dropped too.
    QStringList Said(QAccessible::Event type, QAccessible::Role role);

private:
    static void Record(QAccessibleEvent* event);

    std::vector<HeardEvent> m_events;
    QAccessible::UpdateHandler m_previous;
};

// The texts, quoted, for the messages of the tests.
void PrintTo(const QStringList& texts, std::ostream* os);
