#pragma once

#include "settingsvalues.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

class Settings;

// The language the program speaks: the player's choice, or else the first
// of the system's interface languages if it is English, and Ukrainian
// otherwise. Installing the translators tells every window to say its
// words again; the choice follows the settings.
class LanguageSwitch : public QObject
{
    Q_OBJECT

public:
    // Speaks the settings' language at once, before any window says a word.
    explicit LanguageSwitch(const Settings &settings, QObject *parent = nullptr);

    Language spoken() const { return m_spoken; }
    static Language spokenLanguage(Language chosen, const QStringList &systemLanguages);

signals:
    void spokenChanged(Language spoken);

private:
    void apply();

    const Settings &m_settings;
    // Ours for English; Qt's own for Ukrainian, so its dialogs speak it too.
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    Language m_spoken = Language::Ukrainian;
    bool m_applied = false;
};
