#include "settingsstore.h"

#include "replacedfile.h"
#include "settingsvalues.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString MusicVolumeKey = QStringLiteral("musicVolume");
const QString EffectsVolumeKey = QStringLiteral("effectsVolume");
const QString AnimationSpeedKey = QStringLiteral("animationSpeed");
const QString HintsKey = QStringLiteral("hints");
const QString HighContrastKey = QStringLiteral("highContrast");
const QString LanguageKey = QStringLiteral("language");
const QString ZoomKey = QStringLiteral("zoom");

// The file holds five short lines; anything far larger is not ours, and
// QSettings would read all of it into memory.
constexpr qint64 MaxFileBytes = 64 * 1024;

struct SpeedName
{
    AnimationSpeed speed;
    QLatin1StringView name;
};

constexpr std::array<SpeedName, 4> SpeedNames{{
    {AnimationSpeed::Slow, QLatin1StringView("slow")},
    {AnimationSpeed::Normal, QLatin1StringView("normal")},
    {AnimationSpeed::Fast, QLatin1StringView("fast")},
    {AnimationSpeed::Instant, QLatin1StringView("instant")},
}};

// The INI format reads every value back as text, or as a list when it holds
// commas; anything but a single text is of the wrong kind.
bool textOf(const QSettings &ini, const QString &key, QString &text)
{
    const QVariant value = ini.value(key);
    if (value.typeId() != QMetaType::QString)
        return false;
    text = value.toString().trimmed();
    return true;
}

// A whole number of per cent within [lowest, highest]; anything else falls back.
int readPercent(const QSettings &ini, const QString &key, int fallback, int lowest = 0, int highest = 100)
{
    QString text;
    if (!textOf(ini, key, text))
        return fallback;
    bool ok = false;
    const int percent = text.toInt(&ok);
    return ok && percent >= lowest && percent <= highest ? percent : fallback;
}

// Only the words QSettings itself writes for a bool: QVariant would take any
// other text for true.
bool readFlag(const QSettings &ini, const QString &key, bool fallback)
{
    QString text;
    if (!textOf(ini, key, text))
        return fallback;
    if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

AnimationSpeed readSpeed(const QSettings &ini, const QString &key, AnimationSpeed fallback)
{
    QString text;
    if (!textOf(ini, key, text))
        return fallback;
    for (const SpeedName &entry : SpeedNames) {
        if (text.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.speed;
    }
    return fallback;
}

QString speedName(AnimationSpeed speed)
{
    for (const SpeedName &entry : SpeedNames) {
        if (entry.speed == speed)
            return entry.name;
    }
    return SpeedNames[1].name;
}

// Following the system is the absence of a choice: no key at all.
Language readLanguage(const QSettings &ini, const QString &key)
{
    QString text;
    if (!textOf(ini, key, text))
        return Language::System;
    if (text.compare(QLatin1StringView("uk"), Qt::CaseInsensitive) == 0)
        return Language::Ukrainian;
    if (text.compare(QLatin1StringView("en"), Qt::CaseInsensitive) == 0)
        return Language::English;
    return Language::System;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

struct Choice
{
    QString key;
    QString value;
};

bool isOurKey(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    const QByteArray key = line.first(equals).trimmed().toByteArray();
    for (const QString *ours : {&MusicVolumeKey, &EffectsVolumeKey, &AnimationSpeedKey, &HintsKey, &HighContrastKey,
                                &LanguageKey, &ZoomKey}) {
        if (key == ours->toLatin1())
            return true;
    }
    return false;
}

// The file in INI form with our keys set as given: the General section holds
// them first, then whatever else it held (a later version's keys), and every
// other section follows as it was.
QByteArray withChoices(const QByteArray &old, const QList<Choice> &choices)
{
    QByteArray general = "[General]\n";
    for (const Choice &choice : choices)
        general += choice.key.toLatin1() + '=' + choice.value.toLatin1() + '\n';
    QByteArray others;
    bool inGeneral = true; // keys before any section are General's
    for (const QByteArray &rawLine : old.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGeneral = trimmed == "[General]";
            if (!inGeneral)
                others += '\n' + line + '\n';
            continue;
        }
        if (!inGeneral)
            others += line.isEmpty() ? QByteArray() : line + '\n';
        else if (!trimmed.isEmpty() && !isOurKey(trimmed))
            general += line + '\n';
    }
    return general + others;
}

// QSettings parses sections lazily and reports a bad line only once its
// section is read; asking for every key reads them all.
FileProblem parseProblem(QSettings &ini)
{
    (void)ini.allKeys();
    switch (ini.status()) {
    case QSettings::NoError:
        return FileProblem::None;
    case QSettings::AccessError:
        return FileProblem::Unreadable;
    case QSettings::FormatError:
        return FileProblem::Damaged;
    }
    return FileProblem::Damaged;
}

// QSettings keeps what it parsed of a file for the whole process and parses
// it again only when its size or modification time (in milliseconds)
// changed. A file rewritten within the millisecond of the old one and as
// long would be read back as it was: its time is moved on by one.
void keepApartFromCache(const QString &path, const QFileInfo &old)
{
    const QFileInfo now(path);
    const QDateTime oldTime = old.lastModified();
    if (old.exists() && now.size() == old.size() && now.lastModified() == oldTime) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
}

} // namespace

SettingsStore::SettingsStore(QString path)
    : m_path(std::move(path))
{
}

FileStatus SettingsStore::refuse(FileProblem problem)
{
    m_refusal = {problem, m_path};
    return m_refusal;
}

FileStatus SettingsStore::load(Choices &settings)
{
    settings = Choices();
    const QFileInfo info(m_path);
    if (fileinfo::isLinkLoop(m_path))
        return refuse(FileProblem::Unreadable);
    if (!info.exists())
        return {};
    // Qt keeps what it parsed of a file for the whole process and would not
    // report the damage a second time; the refusal is remembered here.
    if (!m_refusal.ok())
        return m_refusal;
    if (info.isDir())
        return refuse(FileProblem::IsDirectory);
    if (!info.isFile())
        return refuse(FileProblem::Unreadable); // a pipe or device could block
    if (info.size() > MaxFileBytes)
        return refuse(FileProblem::TooLarge);

    QSettings ini(m_path, QSettings::IniFormat);
    if (const FileProblem problem = parseProblem(ini); problem != FileProblem::None)
        return refuse(problem);

    const Choices defaults;
    settings.musicVolume = readPercent(ini, MusicVolumeKey, defaults.musicVolume);
    settings.effectsVolume = readPercent(ini, EffectsVolumeKey, defaults.effectsVolume);
    settings.animationSpeed = readSpeed(ini, AnimationSpeedKey, defaults.animationSpeed);
    settings.hints = readFlag(ini, HintsKey, defaults.hints);
    settings.highContrast = readFlag(ini, HighContrastKey, defaults.highContrast);
    settings.language = readLanguage(ini, LanguageKey);
    settings.zoomPercent = readPercent(ini, ZoomKey, defaults.zoomPercent, 100, 300);
    return {};
}

FileStatus SettingsStore::save(const Choices &settings)
{
    if (!m_refusal.ok())
        return m_refusal;
    if (m_path.isEmpty())
        return {FileProblem::NoHome, {}};
    const QFileInfo info(m_path);
    if (info.isDir())
        return {FileProblem::IsDirectory, m_path};
    if (fileinfo::isLinkLoop(m_path) || (info.exists() && !info.isFile()))
        return refuse(FileProblem::Unreadable);
    if (info.size() > MaxFileBytes)
        return refuse(FileProblem::TooLarge);

    // A file damaged since it was loaded must not be replaced: what we
    // cannot parse we cannot keep.
    QByteArray old;
    if (info.exists()) {
        QSettings ini(m_path, QSettings::IniFormat);
        if (const FileProblem problem = parseProblem(ini); problem != FileProblem::None)
            return refuse(problem);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return refuse(FileProblem::Unreadable);
        old = file.read(MaxFileBytes + 1);
    }

    QList<Choice> choices = {
        {MusicVolumeKey, QString::number(std::clamp(settings.musicVolume, 0, 100))},
        {EffectsVolumeKey, QString::number(std::clamp(settings.effectsVolume, 0, 100))},
        {AnimationSpeedKey, speedName(settings.animationSpeed)},
        {HintsKey, flagText(settings.hints)},
        {HighContrastKey, flagText(settings.highContrast)},
        {ZoomKey, QString::number(std::clamp(settings.zoomPercent, 100, 300))},
    };
    switch (settings.language) {
    case Language::Ukrainian: choices.append({LanguageKey, QStringLiteral("uk")}); break;
    case Language::English: choices.append({LanguageKey, QStringLiteral("en")}); break;
    case Language::System: break; // following the system is no key at all
    }

    // Written by hand rather than by QSettings, which renames its copy over
    // the file even when a full disk left that copy empty.
    ReplacedFile out(m_path);
    FileStatus status = out.open();
    if (status.ok())
        status = out.write(withChoices(old, choices));
    if (status.ok())
        status = out.commit();
    if (status.ok())
        keepApartFromCache(m_path, info);
    return status;
}
