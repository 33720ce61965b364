/*
 * Holds the current settings values and is the one path by which they change. Every setter copies
 * m_values, alters one field and hands the copy to update. update swaps the copy in, saves the
 * choices to the store when they differ, and emits changed once for each item that differs.
 * Switches are never passed to the store. load replaces only the choices with what the store read,
 * without writing them back.
 */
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
    // Without a store there is nothing to load: the current values stay and success is reported.
    if (!m_store)
        return {};
    Choices loaded;
    const FileStatus status = m_store->load(loaded);
    // The switches are kept from the current values; only the choices come from the store.
    SettingsValues values = m_values;
    values.choices = loaded;
    update(values, false); // what was just read needs no writing back
    // The loaded choices are applied whatever the status, and the status is returned for the
    // caller to report.
    return status;
}

void Settings::setValues(const SettingsValues &values) { update(values, true); }

void Settings::update(const SettingsValues &values, bool remember)
{
    // m_values is replaced before saving and signalling, so slots connected to changed already
    // read the new values.
    const SettingsValues before = std::exchange(m_values, values);
    const Switches &was = before.switches;
    const Choices &had = before.choices;
    const Switches &now = values.switches;
    const Choices &has = values.choices;
    // A failed save keeps the new values in memory and only emits notSaved.
    if (remember && had != has && m_store) {
        if (const FileStatus saved = m_store->save(has); !saved.ok())
            emit notSaved(saved);
    }
    // Each entry pairs an item with whether it differs. Changing only the zoom emits changed once,
    // with Zoom; setting a value to what it already holds emits nothing.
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

template <class Value>
void Settings::setSwitch(Value Switches::*field, Value value)
{
    // One switch goes through setSwitches, so a single change takes the same path as a change to
    // all of them.
    Switches switches = m_values.switches;
    switches.*field = value;
    setSwitches(switches);
}

template <class Value>
void Settings::setChoice(Value Choices::*field, Value value)
{
    SettingsValues values = m_values;
    values.choices.*field = value;
    setValues(values);
}

void Settings::setMusic(bool on) { setSwitch(&Switches::music, on); }
void Settings::setSounds(bool on) { setSwitch(&Switches::sounds, on); }
void Settings::setAnimation(bool on) { setSwitch(&Switches::animation, on); }
void Settings::setMusicVolume(int percent) { setChoice(&Choices::musicVolume, percent); }
void Settings::setEffectsVolume(int percent) { setChoice(&Choices::effectsVolume, percent); }
void Settings::setAnimationSpeed(AnimationSpeed speed) { setChoice(&Choices::animationSpeed, speed); }
void Settings::setHints(bool on) { setChoice(&Choices::hints, on); }
void Settings::setHighContrast(bool on) { setChoice(&Choices::highContrast, on); }
void Settings::setLanguage(Language language) { setChoice(&Choices::language, language); }
void Settings::setZoomPercent(int percent) { setChoice(&Choices::zoomPercent, percent); }
