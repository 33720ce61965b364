/*
 * Runs lupdate over the current sources against a temporary copy of each translation file listed
 * at build time, then reads the updated copy as XML and collects every message that has vanished
 * or is obsolete, is unfinished, is empty, or whose %N placeholders differ from its source. The
 * data function makes one row per file. The test function copies the file, runs the tool, and
 * requires a normal exit with code 0 before it scans. Each fault is reported as "context: source",
 * using the last name and source elements read before that translation. The test fails on
 * malformed XML, on 200 or fewer translations, or on any fault, and it lists all the faults
 * together.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// "%1", "%2": what the code fills in, so a translation must keep every one.
QSet<QString> placeholders(const QString &text)
{
    // A percent sign followed by one or more digits, so "%10" counts as one placeholder and not as
    // "%1" followed by "0". Being static, the pattern is compiled only once.
    static const QRegularExpression number(QStringLiteral("%\\d+"));
    // A set ignores order and repeats: "%2 of %1, %1" yields {%1, %2}, the same as "%1 of %2", so
    // a translation may reorder placeholders but may not drop or add one.
    QSet<QString> found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

// Every .ts file against the sources as they are now: lupdate run on a copy
// must find nothing new, nothing gone and nothing left unfinished.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAndTranslationsAgree_data()
    {
        QTest::addColumn<QString>("tsFile");
        // A semicolon-separated list of paths set by the build; each path becomes one row named
        // after its file name.
        const QStringList files = QStringLiteral(TWENTYONE_TS_FILES).split(QLatin1Char(';'));
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    void sourcesAndTranslationsAgree()
    {
        QFETCH(QString, tsFile);
        // lupdate rewrites its -ts file in place, so it works on a copy in a folder that is
        // removed when the test ends, and the files in the source tree stay as they were.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(tsFile).fileName());
        QVERIFY(QFile::copy(tsFile, copy));
        // Ensures the owner can read and write the copy, so lupdate can rewrite it whatever
        // permissions the original had.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        const QDir sources(QStringLiteral(TWENTYONE_SOURCE_DIR));
        QProcess lupdate;
        // Output and errors go into one buffer, which is shown if the tool fails or finds too few
        // messages.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // "-locations none" keeps file and line references out of the rewritten file; the inputs
        // are one source file and three folders under the source directory.
        lupdate.start(QStringLiteral(TWENTYONE_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       sources.filePath(QStringLiteral("assets/artwork.cpp")), sources.filePath(QStringLiteral("table")), sources.filePath(QStringLiteral("ui")),
                       sources.filePath(QStringLiteral("app")), QStringLiteral("-ts"), copy});
        // Gives the tool at most two minutes (120000 ms).
        QVERIFY(lupdate.waitForFinished(120000));
        const QByteArray said = lupdate.readAll();
        // Both conditions are needed: a crash is not a normal exit, and a normal exit can still
        // carry a nonzero code.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, said.constData());

        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList faults;
        QString context, source;
        int messages = 0;
        while (!xml.atEnd()) {
            // Only start elements are handled; readElementText reads through to the matching end
            // element.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString translation = xml.readElementText();
                const QString where = context + QStringLiteral(": ") + source;
                // The type attribute is checked first, so an unfinished translation is reported as
                // "not translated" even when it is empty. Placeholders are compared only for
                // finished, non-empty text: the source "%1 of %2" passes with "%2 sur %1" but
                // fails with "%1 sur".
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    faults << QStringLiteral("no longer in the sources: ") + where;
                else if (type == QLatin1String("unfinished"))
                    faults << QStringLiteral("not translated: ") + where;
                else if (translation.isEmpty())
                    faults << QStringLiteral("empty: ") + where;
                else if (placeholders(translation) != placeholders(source))
                    faults << QStringLiteral("placeholders differ: ") + where;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Without this lower bound, a run that scanned nothing would give zero messages and zero
        // faults and would pass.
        QVERIFY2(messages > 200, said.constData());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
