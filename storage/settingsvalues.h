#pragma once

#include <cstdint>

enum class AnimationSpeed : std::uint8_t {
    Slow,
    Normal,  // ticks of 5 ms
    Fast,
    Instant, // every card lands at once, as with the animation off
};

enum class Language : std::uint8_t {
    System, // English for an English locale, Ukrainian for any other
    Ukrainian,
    English,
};

// The three switches of the menu: the start-up switches them on; only a
// saved game carries them, nothing else remembers them.
struct Switches
{
    bool music = false;
    bool sounds = false;
    bool animation = false;

    static Switches allOn() { return {true, true, true}; }

    friend bool operator==(const Switches &, const Switches &) = default;
};

// The player's own choices, remembered between runs.
struct Choices
{
    int musicVolume = 100;   // 0..100
    int effectsVolume = 100; // 0..100
    AnimationSpeed animationSpeed = AnimationSpeed::Normal;
    bool hints = false;
    bool highContrast = false;
    Language language = Language::System;
    int zoomPercent = 100; // the table's size in a normal window, 100..300

    friend bool operator==(const Choices &, const Choices &) = default;
};

// Both together, as the settings window edits them.
struct SettingsValues
{
    Switches switches;
    Choices choices;

    friend bool operator==(const SettingsValues &, const SettingsValues &) = default;
};
