/*
 * Speaks lines to screen readers from a notification widget that paints nothing.
 */
#include "announcer.h"

#include "accessiblerole.h"

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    accessiblerole::give<Announcer, QAccessible::Notification>();
    // It takes no clicks or focus and sits at 1 by 1 pixel beneath its sibling widgets.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
}

void Announcer::say(const QString &line)
{
    if (line.isEmpty())
        return;
    // The name is set first, so lastLine() returns it and the notification that is shown again
    // carries it; an empty line changes nothing.
    setAccessibleName(line);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, line);
    QAccessible::updateAccessibility(&event);
#else
    // Shown anew, the notification is read out with its name.
    if (isVisible())
        hide();
    show();
#endif
    emit said(line);
}
