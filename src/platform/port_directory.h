#pragma once

#include <QString>

class SettingsStore;

// Maps the port numbers 1..15 to devices. On Windows number n is "COMn". Elsewhere there is a
// fixed default list (see README.md of this folder), and the settings store may point any number
// at any device: section "Ports", key "COM<n>", for example COM1=/dev/pts/4.
class PortDirectory {
public:
    explicit PortDirectory(SettingsStore& settings) : settings_(settings) {}

    QString devicePath(int number) const;
    static QString defaultDevicePath(int number);

    static constexpr const char* Section = "Ports";
    static QString keyFor(int number);

private:
    SettingsStore& settings_;
};
