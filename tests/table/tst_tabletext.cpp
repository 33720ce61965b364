/*
 * Pins the exact Ukrainian wording the table shows: the points line, the round result, the text
 * and title of each fixed message, the file-problem messages built from a FileStatus, and the pot
 * figure. Each data row feeds one expected string to a free function and compares it character for
 * character: tabletext::points, result or pot, or messageText over a Message. Any change of
 * spacing, quotes or punctuation in the wording fails here.
 */
#include "messagetext.h"
#include "tabletext.h"

#include <QTest>

// Registering these enum types lets QTest carry them in data columns and lets QFETCH read them
// back.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Message::Id)
Q_DECLARE_METATYPE(FileProblem)
Q_DECLARE_METATYPE(Damage)

class TestTableText : public QObject
{
    Q_OBJECT

private slots:
    void points_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("banker");
        QTest::addColumn<QString>("line");
        // Each number is preceded by a sign place: a space for zero and positive numbers, the
        // minus for negative ones. So 18 reads "-  18" with two spaces, and -3 reads "- -3" with
        // one.
        QTest::newRow("two digits") << 18 << 20 << QStringLiteral("Очок у Гравця -  18. Очок у Банківника -  20");
        QTest::newRow("twenty-one each") << 21 << 21 << QStringLiteral("Очок у Гравця -  21. Очок у Банківника -  21");
        QTest::newRow("one digit") << 5 << 0 << QStringLiteral("Очок у Гравця -  5. Очок у Банківника -  0");
        // A negative total is not clamped to zero; its minus takes the sign place.
        QTest::newRow("negative keeps its sign") << -3 << 25 << QStringLiteral("Очок у Гравця - -3. Очок у Банківника -  25");
    }
    void points()
    {
        QFETCH(int, player);
        QFETCH(int, banker);
        QFETCH(QString, line);
        QCOMPARE(tabletext::points(player, banker), line);
    }

    void result_data()
    {
        QTest::addColumn<Outcome>("winner");
        QTest::addColumn<QString>("line");
        // One fixed line for each of the three outcomes, with no points or names in it.
        QTest::newRow("banker") << Outcome::BankerWins << QStringLiteral("Переміг Банківник");
        QTest::newRow("player") << Outcome::PlayerWins << QStringLiteral("Переміг Гравець");
        QTest::newRow("draw") << Outcome::Draw << QStringLiteral("Нічия");
    }
    void result()
    {
        QFETCH(Outcome, winner);
        QFETCH(QString, line);
        QCOMPARE(tabletext::result(winner), line);
    }

    // Every message has its Ukrainian words and title.
    void messages_data()
    {
        QTest::addColumn<Message::Id>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        using Id = Message::Id;
        // Every error about the stake shares the title "Помилка!"; the win and record rows share
        // "Перемога!".
        QTest::newRow("zero stake") << Id::StakeIsZero << "Ставка повинна бути більшою за 0!" << "Помилка!";
        QTest::newRow("player short") << Id::PlayerCannotCover << "У Вас не вистачає грошей для цієї ставки!" << "Помилка!";
        QTest::newRow("banker short") << Id::BankerCannotCover << "У Банківника не вистачає грошей для цієї ставки!" << "Помилка!";
        QTest::newRow("new deck") << Id::NewDeck << "В колоді залишилося менше 10 карт. Банківник здає нову колоду." << "Нова колода!";
        QTest::newRow("lost") << Id::GameLost << "Повна поразка! Бажаєте грати ще?" << "Поразка!";
        QTest::newRow("won") << Id::GameWon << "Ура! Ви перемогли! Бажаєте грати ще?" << "Перемога!";
        QTest::newRow("won a record") << Id::GameWonWithRecord << "Бажаєте грати ще?" << "Перемога!";
        // The number given to Message, 375, appears only in this row's text; every other expected
        // text leaves it out, although messages() passes it for each id.
        QTest::newRow("name") << Id::RecordName << "Ви перемогли і набрали 375 бали(-ів). Введіть Ваше ім'я:" << "Запис в найкращу десятку";
        QTest::newRow("saved") << Id::GameSaved << "Гру успішно збережено... Для продовження натисніть на кнопку..." << "Збереження гри";
        QTest::newRow("loaded") << Id::GameLoaded << "Гру успішно завантажено... Для продовження натисніть на кнопку..." << "Завантаження гри";
        QTest::newRow("pause") << Id::Pause << "Пауза... Для продовження натисніть на кнопку..." << "Пауза!";
    }
    void messages()
    {
        QFETCH(Message::Id, id);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Only text and title are compared; any other member of MessageText is not checked here.
        const MessageText words = messageText(Message(id, 375));
        QCOMPARE(words.text, text);
        QCOMPARE(words.title, title);
    }

    // What went wrong with a file, in the words of the action that failed.
    void fileProblems_data()
    {
        QTest::addColumn<Message::Id>("id");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("text");
        using Id = Message::Id;
        const QString path = QStringLiteral("/ігри/table.dat");
        // The closing line depends on the action. Load failures say the current game goes on, and
        // save failures add that the earlier save is unchanged. Record, settings and statistics
        // failures each close with their own line.
        QTest::newRow("no saved game") << Id::LoadFailed << FileProblem::Missing << Damage::None
            << "Немає збереженої гри: файл «/ігри/table.dat» не знайдено. Поточна гра триває.";
        QTest::newRow("load: a folder") << Id::LoadFailed << FileProblem::IsDirectory << Damage::None
            << "Не вдалося завантажити гру: замість файлу «/ігри/table.dat» знайдено папку. Поточна гра триває.";
        QTest::newRow("load: unreadable") << Id::LoadFailed << FileProblem::Unreadable << Damage::None
            << "Не вдалося завантажити гру: файл «/ігри/table.dat» недоступний для читання. Поточна гра триває.";
        // Damaged files never quote the path: the text says what is wrong inside the file instead.
        QTest::newRow("load: short") << Id::LoadFailed << FileProblem::Damaged << Damage::TooShort
            << "Файл збереженої гри пошкоджено: він коротший, ніж має бути. Поточна гра триває.";
        // NumberOutOfRange names the field position held in the FileStatus, which fileProblems()
        // sets to 7.
        QTest::newRow("load: a number") << Id::LoadFailed << FileProblem::Damaged << Damage::NumberOutOfRange
            << "Файл збереженої гри пошкоджено: число в полі на позиції 7 виходить за межі допустимого. Поточна гра триває.";
        // The folder message quotes the path carried in the status, here the file path itself.
        QTest::newRow("save: no folder") << Id::SaveFailed << FileProblem::FolderNotCreated << Damage::None
            << "Не вдалося зберегти гру: не вдалося створити папку «/ігри/table.dat». Поточна гра триває, попереднє збереження лишилося без змін.";
        QTest::newRow("save: unwritable") << Id::SaveFailed << FileProblem::Unwritable << Damage::None
            << "Не вдалося зберегти гру: файл «/ігри/table.dat» або його папка недоступні для запису. Поточна гра триває, попереднє збереження лишилося без змін.";
        QTest::newRow("records: a folder") << Id::RecordsUnreadable << FileProblem::IsDirectory << Damage::None
            << "Не вдалося прочитати таблицю рекордів: замість файлу «/ігри/table.dat» знайдено папку.";
        QTest::newRow("records: unwritable") << Id::RecordsUnwritable << FileProblem::Unwritable << Damage::None
            << "Не вдалося записати таблицю рекордів: файл «/ігри/table.dat» або його папка недоступні для запису. Попередня таблиця рекордів лишилася без змін.";
        QTest::newRow("save: a full disk") << Id::SaveFailed << FileProblem::NoSpace << Damage::None
            << "Не вдалося зберегти гру: на диску не лишилося вільного місця для файлу «/ігри/table.dat». Поточна гра триває, попереднє збереження лишилося без змін.";
        QTest::newRow("records: a full disk") << Id::RecordsUnwritable << FileProblem::NoSpace << Damage::None
            << "Не вдалося записати таблицю рекордів: на диску не лишилося вільного місця для файлу «/ігри/table.dat». Попередня таблиця рекордів лишилася без змін.";
        // NoHome names the HOME variable and quotes no path.
        QTest::newRow("save: no home") << Id::SaveFailed << FileProblem::NoHome << Damage::None
            << "Не вдалося зберегти гру: не задано домашньої папки (змінна HOME), де гра тримає свої файли. Поточна гра триває, попереднє збереження лишилося без змін.";
        QTest::newRow("load: no saved game in it") << Id::LoadFailed << FileProblem::Damaged << Damage::NotASavedGame
            << "Файл збереженої гри пошкоджено: він порожній або містить не збережену гру. Поточна гра триває.";
        QTest::newRow("settings: far too large") << Id::SettingsUnreadable << FileProblem::TooLarge << Damage::None
            << "Не вдалося прочитати налаштування: файл «/ігри/table.dat» завеликий, щоб бути файлом гри. Діють звичайні налаштування, а файл лишився без змін.";
        QTest::newRow("statistics: a full disk") << Id::StatisticsPaused << FileProblem::NoSpace << Damage::None
            << "Статистика поки не записується: на диску не лишилося вільного місця для файлу «/ігри/table.dat». Зіграні раунди гра пам'ятає й допише, щойно місце звільниться. Поточна гра триває.";
        Q_UNUSED(path);
    }
    void fileProblems()
    {
        QFETCH(Message::Id, id);
        QFETCH(FileProblem, problem);
        QFETCH(Damage, damage);
        QFETCH(QString, text);
        // Every row gets the same path and position. Only rows whose wording uses them show them,
        // so each text also proves which fields it ignores.
        const FileStatus status{problem, QStringLiteral("/ігри/table.dat"), damage, 7};
        QCOMPARE(messageText(Message(id, status)).text, text);
    }

    // A lock left by a copy on another computer: the file and the computer
    // named, and what to do.
    void lockHeldElsewhere()
    {
        // The FileStatus is built from a problem and a path alone; holder is filled in afterwards
        // and quoted as the computer's name.
        FileStatus status{FileProblem::HeldElsewhere, QStringLiteral("/ігри/statistics.sqlite.lock")};
        status.holder = QStringLiteral("kitchen-pc");
        QCOMPARE(messageText(Message(Message::Id::StatisticsUnavailable, status)).text,
                 QStringLiteral("Статистика цього разу не ведеться: файл блокування «/ігри/statistics.sqlite.lock» "
                                "показує, що статистику веде копія гри на комп'ютері «kitchen-pc». Якщо там гру вже "
                                "закрито, видаліть цей файл. Файл статистики лишився без змін. Поточна гра триває."));
    }

    // An empty optional gives an empty string, so the pot label shows nothing before a pot exists,
    // while a zero pot shows "0". The window tests rely on the same difference for Label8.
    void pot()
    {
        QCOMPARE(tabletext::pot(std::nullopt), QString());
        QCOMPARE(tabletext::pot(std::int16_t{0}), QStringLiteral("0"));
        QCOMPARE(tabletext::pot(std::int16_t{14}), QStringLiteral("14"));
    }
};

// QTEST_APPLESS_MAIN runs the slots without a QApplication, as only strings are built here.
QTEST_APPLESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
