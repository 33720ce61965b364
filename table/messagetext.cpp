/*
 * Maps each game message id to its translated text and title. All words are looked up under the
 * MessageText translation context, through a local class that carries only the tr functions. File
 * failures fill in the words fileProblemWords gives for the status. Several messages end with the
 * shared sentence saying that the current game goes on.
 */
#include "messagetext.h"

#include <QCoreApplication>

namespace {

// The context the translations of these words are kept under.
class Words
{
    // The macro gives Words a static tr that uses the MessageText context, so every message is
    // translated under that one context.
    Q_DECLARE_TR_FUNCTIONS(MessageText)
};

using Id = Message::Id;

// The leading space lets the sentence be appended straight after one that ends in punctuation.
QString gameGoesOn() { return Words::tr(" Поточна гра триває."); }

// The wording follows the problem: a missing file reads as no saved game, a damaged one as a
// damaged file, and any other problem as a failed load. Each ends with the game-goes-on sentence.
QString loadFailure(const FileStatus &status)
{
    if (status.problem == FileProblem::Missing)
        return Words::tr("Немає збереженої гри: %1").arg(fileProblemWords(status)) + gameGoesOn();
    if (status.problem == FileProblem::Damaged)
        return Words::tr("Файл збереженої гри пошкоджено: %1").arg(fileProblemWords(status)) + gameGoesOn();
    return Words::tr("Не вдалося завантажити гру: %1").arg(fileProblemWords(status)) + gameGoesOn();
}

} // namespace

MessageText messageText(const Message &message)
{
    // Titles that several cases share are built once, at the start of each call.
    const QString error = Words::tr("Помилка!");
    const QString victory = Words::tr("Перемога!");
    const QString saving = Words::tr("Збереження гри");
    const QString loading = Words::tr("Завантаження гри");
    const QString records = Words::tr("Рекорди");
    switch (message.id) {
    case Id::StakeIsZero:
        return {Words::tr("Ставка повинна бути більшою за 0!"), error};
    case Id::PlayerCannotCover:
        return {Words::tr("У Вас не вистачає грошей для цієї ставки!"), error};
    case Id::BankerCannotCover:
        return {Words::tr("У Банківника не вистачає грошей для цієї ставки!"), error};
    case Id::NewDeck:
        return {Words::tr("В колоді залишилося менше 10 карт. Банківник здає нову колоду."),
                Words::tr("Нова колода!")};
    case Id::GameLost:
        return {Words::tr("Повна поразка! Бажаєте грати ще?"), Words::tr("Поразка!")};
    case Id::GameWon:
        return {Words::tr("Ура! Ви перемогли! Бажаєте грати ще?"), victory};
    case Id::GameWonWithRecord:
        return {Words::tr("Бажаєте грати ще?"), victory};
    case Id::RecordName:
        // message.number fills the score: 57 reads "набрали 57 бали(-ів)".
        return {Words::tr("Ви перемогли і набрали %1 бали(-ів). Введіть Ваше ім'я:").arg(message.number),
                Words::tr("Запис в найкращу десятку")};
    case Id::GameSaved:
        return {Words::tr("Гру успішно збережено... Для продовження натисніть на кнопку..."), saving};
    case Id::SaveFailed:
        // The problem words sit between the failure and the note that the game goes on and the
        // previous save is unchanged.
        return {Words::tr("Не вдалося зберегти гру: %1 Поточна гра триває, попереднє збереження лишилося без змін.")
                    .arg(fileProblemWords(message.file)),
                saving};
    case Id::GameLoaded:
        return {Words::tr("Гру успішно завантажено... Для продовження натисніть на кнопку..."), loading};
    case Id::LoadFailed:
        return {loadFailure(message.file), loading};
    case Id::RecordsUnreadable:
        // Reading and writing the records both use the shared records title; only the writing case
        // adds that the previous table is unchanged.
        return {Words::tr("Не вдалося прочитати таблицю рекордів: %1").arg(fileProblemWords(message.file)), records};
    case Id::RecordsUnwritable:
        return {Words::tr("Не вдалося записати таблицю рекордів: %1 Попередня таблиця рекордів лишилася без змін.")
                    .arg(fileProblemWords(message.file)),
                records};
    case Id::SettingsUnreadable:
        return {Words::tr("Не вдалося прочитати налаштування: %1 Діють звичайні налаштування, а файл лишився без змін.")
                    .arg(fileProblemWords(message.file)),
                Words::tr("Налаштування")};
    case Id::SettingsUnsaved:
        return {Words::tr("Не вдалося зберегти налаштування: %1 Гра триває з вибраними налаштуваннями, але наступного "
                   "разу вони не відновляться.")
                    .arg(fileProblemWords(message.file)),
                Words::tr("Налаштування")};
    case Id::StatisticsUnavailable:
        // Both statistics cases fill in the problem words first and then append the game-goes-on
        // sentence.
        return {Words::tr("Статистика цього разу не ведеться: %1 Файл статистики лишився без змін.")
                        .arg(fileProblemWords(message.file))
                    + gameGoesOn(),
                Words::tr("Статистика")};
    case Id::StatisticsPaused:
        return {Words::tr("Статистика поки не записується: %1 Зіграні раунди гра пам'ятає й допише, щойно місце "
                          "звільниться.")
                        .arg(fileProblemWords(message.file))
                    + gameGoesOn(),
                Words::tr("Статистика")};
    case Id::NoHome:
        return {Words::tr("Гра не знайшла домашньої папки (змінна HOME не задана), тож цього разу не збереже ні гри, "
                          "ні рекордів, ні налаштувань, ні статистики. Грати можна як завжди."),
                Words::tr("Файли гри")};
    case Id::GameNumberPrompt:
        return {Words::tr("Номер гри (ціле число від 1 до 2 000 000 000):"), Words::tr("Гра за номером")};
    case Id::GameNumberRefused:
        // message.text is the refused input, quoted back inside the guillemets and followed by the
        // allowed range.
        return {Words::tr("«%1» — не номер гри. Номер гри — ціле число від 1 до 2 000 000 000.")
                        .arg(message.text)
                    + gameGoesOn(),
                Words::tr("Гра за номером")};
    // Pause breaks out to the shared return below. That return also serves any id value the switch
    // does not list.
    case Id::Pause:
        break;
    }
    return {Words::tr("Пауза... Для продовження натисніть на кнопку..."), Words::tr("Пауза!")};
}
