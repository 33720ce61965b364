/*
 * Keeps the application's installed translators in step with the language setting. apply runs once
 * in the constructor and again whenever the settings report a change to the Language item. apply
 * works out the language to speak, swaps the translators accordingly and emits spokenChanged with
 * the result.
 */
#include "languageswitch.h"

#include "settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

LanguageSwitch::LanguageSwitch(const Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    apply();
    connect(&settings, &Settings::changed, this, [this](Settings::Item item) {
        if (item == Settings::Item::Language)
            apply();
    });
}

// A System choice looks only at the first system interface language. For example, "en-GB" first
// gives English, while "de" first gives Ukrainian even if English follows it.
Language LanguageSwitch::spokenLanguage(Language chosen, const QStringList &systemLanguages)
{
    if (chosen != Language::System)
        return chosen;
    return QLocale(systemLanguages.value(0)).language() == QLocale::English ? Language::English
                                                                             : Language::Ukrainian;
}

void LanguageSwitch::apply()
{
    const Language spoken = spokenLanguage(m_settings.choices().language, QLocale::system().uiLanguages());
    // After the first run, nothing is redone when the resolved language has not changed, so
    // spokenChanged is not emitted again for the same language.
    if (m_applied && spoken == m_spoken)
        return;
    m_applied = true;
    // Both translators are removed first, so at most one of the two is installed afterwards.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // Without its translation English cannot be spoken: the program stays Ukrainian.
    if (spoken == Language::English && m_translator.load(QStringLiteral(":/i18n/twentyone_en.qm"))) {
        QCoreApplication::installTranslator(&m_translator);
        m_spoken = Language::English;
    } else {
        // Qt's own dialogs speak Ukrainian too where Debian has its translation.
        if (m_qtTranslator.load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qtTranslator);
        m_spoken = Language::Ukrainian;
    }
    emit spokenChanged(m_spoken);
}
