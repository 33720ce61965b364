#include "settings.h"

#include "settingsstore.h"

#include <utility>

Settings::Settings(std::unique_ptr<SettingsStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
}

Settings::~Settings() = default;

FileStatus Settings::load()
{
    if (!m_store)
        return {};
    Choices loaded;
    const FileStatus status = m_store->load(loaded);
    SettingsValues values = m_values;
    values.choices = loaded;
    update(values, false); // what was just read needs no writing back
    return status;
}

void Settings::setValues(const SettingsValues &values) { update(values, true); }

void Settings::update(const SettingsValues &values, bool remember)
{
    const SettingsValues before = std::exchange(m_values, values);
    const Switches &was = before.switches;
    const Choices &had = before.choices;
    const Switches &now = values.switches;
    const Choices &has = values.choices;
    if (remember && had != has && m_store) {
        if (const FileStatus saved = m_store->save(has); !saved.ok())
            emit notSaved(saved);
    }
    const std::pair<bool, Item> changes[] = {
        {was.music != now.music, Item::Music},
        {was.sounds != now.sounds, Item::Sounds},
        {was.animation != now.animation, Item::Animation},
        {had.musicVolume != has.musicVolume, Item::MusicVolume},
        {had.effectsVolume != has.effectsVolume, Item::EffectsVolume},
        {had.animationSpeed != has.animationSpeed, Item::AnimationSpeed},
        {had.hints != has.hints, Item::Hints},
        {had.highContrast != has.highContrast, Item::HighContrast},
        {had.language != has.language, Item::Language},
        {had.zoomPercent != has.zoomPercent, Item::Zoom},
    };
    for (const auto &[differs, item] : changes) {
        if (differs)
            emit changed(item);
    }
}

void Settings::setSwitches(const Switches &switches)
{
    SettingsValues values = m_values;
    values.switches = switches;
    setValues(values);
}

void Settings::setMusic(bool on)
{
    Switches switches = m_values.switches;
    switches.music = on;
    setSwitches(switches);
}

void Settings::setSounds(bool on)
{
    Switches switches = m_values.switches;
    switches.sounds = on;
    setSwitches(switches);
}

void Settings::setAnimation(bool on)
{
    Switches switches = m_values.switches;
    switches.animation = on;
    setSwitches(switches);
}

void Settings::setMusicVolume(int percent)
{
    SettingsValues values = m_values;
    values.choices.musicVolume = percent;
    setValues(values);
}

void Settings::setEffectsVolume(int percent)
{
    SettingsValues values = m_values;
    values.choices.effectsVolume = percent;
    setValues(values);
}

void Settings::setAnimationSpeed(AnimationSpeed speed)
{
    SettingsValues values = m_values;
    values.choices.animationSpeed = speed;
    setValues(values);
}

void Settings::setHints(bool on)
{
    SettingsValues values = m_values;
    values.choices.hints = on;
    setValues(values);
}

void Settings::setHighContrast(bool on)
{
    SettingsValues values = m_values;
    values.choices.highContrast = on;
    setValues(values);
}

void Settings::setLanguage(Language language)
{
    SettingsValues values = m_values;
    values.choices.language = language;
    setValues(values);
}

void Settings::setZoomPercent(int percent)
{
    SettingsValues values = m_values;
    values.choices.zoomPercent = percent;
    setValues(values);
}
