#pragma once

#include "platform/language.h"

#include "platform/bounded_file.h"

#include <QString>

#include <memory>

class QSettings;
class QTemporaryDir;

// The per-user store of texts, addressed by section and key. The product keeps it in an INI file
// named after the executable (QSettings, user scope); tests hand in a file of their own.
// Values are always texts; a missing key reads as the default. Nothing is ever deleted.
// A settings file that is not a regular file or is larger than 1 MiB is never opened: the store
// then starts from the defaults, keeps changes for this run only and says why (problem()).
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
    // Why the settings file was not read, naming it (German or English); empty when it was.
    QString problem(int language = language::English) const;

private:
    struct FromFile {};
    SettingsStore(FromFile, const QString& iniPath);
    void openChecked(const QString& iniPath);

    std::unique_ptr<QTemporaryDir> scratch_; // holds this run's settings when the file is refused
    std::unique_ptr<QSettings> settings_;
    bounded_file::Content refusal_;
    QString fileName_;
};
