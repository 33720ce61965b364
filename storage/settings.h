#pragma once

#include "filestatus.h"
#include "settingsstore.h"
#include "settingsvalues.h"

#include <QObject>

#include <memory>

// The one owner of the settings: every change goes through a setter here,
// which says what changed and keeps the remembered choices in the store.
// Everyone else reads them or listens.
class Settings : public QObject
{
    Q_OBJECT

public:
    enum class Item : std::uint8_t {
        Music,
        Sounds,
        Animation,
        MusicVolume,
        EffectsVolume,
        AnimationSpeed,
        Hints,
        HighContrast,
        Language,
        Zoom,
    };
    Q_ENUM(Item)

    // Without a store nothing is read or remembered.
    explicit Settings(std::unique_ptr<SettingsStore> store = {}, QObject *parent = nullptr);
    ~Settings() override;

    // The remembered choices from the store; each one that is missing or
    // not valid is the default. Its problem when the file cannot be read.
    FileStatus load();

    const SettingsValues &values() const { return m_values; }
    const Switches &switches() const { return m_values.switches; }
    const Choices &choices() const { return m_values.choices; }

    void setValues(const SettingsValues &values);
    void setSwitches(const Switches &switches);
    void setMusic(bool on);
    void setSounds(bool on);
    void setAnimation(bool on);
    void setMusicVolume(int percent);
    void setEffectsVolume(int percent);
    void setAnimationSpeed(AnimationSpeed speed);
    void setHints(bool on);
    void setHighContrast(bool on);
    void setLanguage(Language language);
    void setZoomPercent(int percent);

signals:
    // Once for each item whose value changed.
    void changed(Settings::Item item);
    // The choices could not be written; the game goes on with them.
    void notSaved(const FileStatus &status);

private:
    void update(const SettingsValues &values, bool remember);
    template <class Value>
    void setSwitch(Value Switches::*field, Value value);
    template <class Value>
    void setChoice(Value Choices::*field, Value value);

    std::unique_ptr<SettingsStore> m_store;
    SettingsValues m_values;
};
