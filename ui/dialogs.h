#pragma once

#include <QString>

class QWidget;

// The table's modal boxes, in the program's language and without icons.
namespace dialogs {

enum class Answer { Ok, Yes, No };

// An OK box answers Ok however it is closed. A question takes Yes or No
// only: Esc and the close box do nothing there.
Answer messageBox(QWidget *parent, const QString &text, const QString &title, bool question);

// Returns the text typed, or an empty string on cancel.
QString inputBox(QWidget *parent, const QString &title, const QString &prompt);

} // namespace dialogs
