/*
 * Turns a FileStatus into a translated account of what went wrong with a file. fileProblemWords
 * picks a phrase by the problem and quotes the path in native separators where there is one. For
 * damaged files it picks the phrase by the kind of damage, with its detail number. fileProblemText
 * upper-cases the first letter so the same words can stand as a sentence.
 */
#include "filewords.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The context the translations of these words are kept under.
class Words
{
    // Gives Words a static tr() under the MessageText context, so the phrases are looked up under
    // that one context.
    Q_DECLARE_TR_FUNCTIONS(MessageText)
};

// « and » around the path, after a space; nothing when there is no path.
QString quoted(const QString &path)
{
    // The leading space sits inside the translated pattern, so phrases that put %1 straight after
    // a word read correctly when the path is empty.
    return path.isEmpty() ? QString()
                          : Words::tr(" «%1»").arg(QDir::toNativeSeparators(path));
}

QString damage(const FileStatus &status)
{
    // TooShort, None and any value the switch does not name all fall through to the too-short
    // phrase after it.
    switch (status.damage) {
    case Damage::NumberOutOfRange:
        return Words::tr("число в полі на позиції %1 виходить за межі допустимого").arg(status.detail);
    case Damage::HandCountOutOfRange:
        return Words::tr("кількість карт у руці (%1) поза межами від 0 до 5").arg(status.detail);
    case Damage::NotACard:
        return Words::tr("число %1 не є кодом карти").arg(status.detail);
    case Damage::DeckPositionOutOfRange:
        return Words::tr("позиція в колоді (%1) поза межами від 1 до 53").arg(status.detail);
    case Damage::NotASavedGame:
        return Words::tr("він порожній або містить не збережену гру");
    case Damage::TooShort:
    case Damage::None:
        break;
    }
    return Words::tr("він коротший, ніж має бути");
}

} // namespace

QString fileProblemWords(const FileStatus &status)
{
    const QString path = quoted(status.path);
    switch (status.problem) {
    case FileProblem::Missing:
        return Words::tr("файл%1 не знайдено.").arg(path);
    case FileProblem::IsDirectory:
        return Words::tr("замість файлу%1 знайдено папку.").arg(path);
    case FileProblem::Unreadable:
        return Words::tr("файл%1 недоступний для читання.").arg(path);
    case FileProblem::FolderNotCreated:
        return Words::tr("не вдалося створити папку%1.").arg(path);
    case FileProblem::Locked:
        return Words::tr("файл%1 зайнятий іншою запущеною копією гри.").arg(path);
    case FileProblem::NewerVersion:
        return Words::tr("файл%1 записано новішою версією гри.").arg(path);
    case FileProblem::Damaged:
        // A damaged file with no kind of damage recorded gets the general phrase with its path.
        // Otherwise the damage phrase, which names no path, is closed with a full stop.
        if (status.damage == Damage::None)
            return Words::tr("файл%1 пошкоджено.").arg(path);
        return damage(status) + QLatin1Char('.');
    case FileProblem::NoSpace:
        return Words::tr("на диску не лишилося вільного місця для файлу%1.").arg(path);
    case FileProblem::TooLarge:
        return Words::tr("файл%1 завеликий, щоб бути файлом гри.").arg(path);
    case FileProblem::NoHome:
        return Words::tr("не задано домашньої папки (змінна HOME), де гра тримає свої файли.");
    case FileProblem::HeldElsewhere:
        return Words::tr("файл блокування%1 показує, що статистику веде копія гри на комп'ютері «%2». Якщо там гру "
                         "вже закрито, видаліть цей файл.")
            .arg(path, status.holder);
    case FileProblem::Unwritable:
    case FileProblem::None:
        break;
    }
    // Unwritable, None and any unlisted problem share the not-writable phrase.
    return Words::tr("файл%1 або його папка недоступні для запису.").arg(path);
}

QString fileProblemText(const FileStatus &status)
{
    QString sentence = fileProblemWords(status);
    // An empty string is returned untouched; otherwise only the first character is changed.
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

