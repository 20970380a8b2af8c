#pragma once

#include <QList>
#include <QString>

class SettingsStore;

// Every key the program keeps in the settings store, with its default, in one place. A value
// that cannot be used (not a number, out of range, a hand-edited list) reads as the default of
// its own key; the other keys are not affected.
struct SettingKey {
    QString section;
    QString key;
    QString fallback; // the default when the key is missing or unusable
    bool numeric = false;
    qint64 minimum = 0; // range of a numeric key
    qint64 maximum = 0;
};

namespace settings_catalogue {

// Main window geometry in twips; empty until first stored (start-up then uses its defaults).
SettingKey positionX();
SettingKey positionY();
SettingKey positionWidth();
SettingKey positionHeight();
// Serial port number 1..15 and language 1..4.
SettingKey comPort();
SettingKey language();
// The remote window's immediate-start boxes and preset currents, index 0..5.
SettingKey immediateStart(int index);
SettingKey presetCurrent(int index);
// The local mirror of the instrument memory word at an address.
SettingKey memoryMirror(int address);
// The last profile location.
SettingKey previousFilename();
SettingKey previousPath();
SettingKey previousDrive();
// The device a port number points at, when not the system's default one.
SettingKey portDevice(int number);

// The telegram log: its file (empty: off) and the size in KiB at which it is rotated.
SettingKey telegramLogFile();
SettingKey telegramLogLimitKib();
// The team's history server ("postgresql://user@host:5432/zadud"); empty: the local archive only.
SettingKey historyServer();

// The fixed keys (the mirror words, one per address, excepted).
QList<SettingKey> all();

// The stored text, or the default when missing or unusable.
QString text(const SettingsStore& settings, const SettingKey& key);
// The stored number (surrounding blanks allowed), or the default when missing or unusable.
qint64 number(const SettingsStore& settings, const SettingKey& key);

} // namespace settings_catalogue
