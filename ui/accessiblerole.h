#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

// What screen readers take a widget of our own for, when a plain QWidget
// would be an unnamed "filler": a notification, a dialog, a piece of text.
namespace accessiblerole {

template <class Widget, QAccessible::Role Role>
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), Role);
    return nullptr;
}

// Every widget of this class (and of the classes below it) has this role.
// The factory is installed once for the process, by the first widget made.
template <class Widget, QAccessible::Role Role>
void give()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory<Widget, Role>);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessiblerole
