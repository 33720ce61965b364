/*
 * Shows the table's modal boxes, built from Qt dialogs with their button words translated under
 * the Dialogs context. messageBox makes either a plain OK box or a Question box, whose only way
 * out is one of its buttons. inputBox runs a text input dialog and gives back what was typed.
 */
#include "dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A Yes/No question with no way out but its two buttons. The program's own
// shutdown ends its event loop without closing it.
class Question final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // Esc is accepted and dropped, so QMessageBox never sees it as pressing an escape button.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    // Every close request is ignored, so neither a frame close box nor a close asked for by the
    // window system can end the question.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

namespace dialogs {

Answer messageBox(QWidget *parent, const QString &text, const QString &title, bool question)
{
    if (!question) {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
        QPushButton *ok = box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        // With ok as the escape button, Esc and closing the box both count as pressing OK, and the
        // answer is Ok either way.
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
    Question box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    // No close button on the frame where the window system honours it.
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    QPushButton *yes = box.addButton(QCoreApplication::translate("Dialogs", "Так"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate("Dialogs", "Ні"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Yes is the default button, so Enter answers Yes; pressing No gives No.
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

QString inputBox(QWidget *parent, const QString &title, const QString &prompt)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QCoreApplication::translate("Dialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("Dialogs", "Скасувати"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace dialogs
