#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user store of texts, addressed by section and key. The product keeps it in an INI file
// named after the executable (QSettings, user scope); tests hand in a file of their own.
// Values are always texts; a missing key reads as the default. Nothing is ever deleted.
class SettingsStore {
public:
    // The user's store for this application name (the executable's name).
    explicit SettingsStore(const QString& applicationName);
    // A store kept in the given INI file.
    static SettingsStore atFile(const QString& iniPath);
    SettingsStore(SettingsStore&&) noexcept;
    ~SettingsStore();

    QString get(const QString& section, const QString& key, const QString& fallback = {}) const;
    void save(const QString& section, const QString& key, const QString& value);
    void save(const QString& section, const QString& key, qint64 value);
    // Writes pending changes to disk; false when the file cannot be written.
    bool sync();
    QString fileName() const;

private:
    struct FromFile {};
    SettingsStore(FromFile, const QString& iniPath);
    std::unique_ptr<QSettings> settings_;
};
