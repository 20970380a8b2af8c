/*
 * Wraps a QSettings INI file behind text values addressed by section and key. The file is first
 * checked with bounded_file, so QSettings never opens a file the check refuses. A refused file is
 * replaced by a settings file in a temporary directory that lives as long as the store, and
 * problem() explains the refusal. Both constructors end in openChecked, and values are always
 * saved as text.
 */
#include "platform/settings_store.h"

#include "platform/text_catalogue.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

SettingsStore::SettingsStore(const QString& applicationName)
{
    // Where QSettings keeps a user's INI file on this system; read here before Qt opens it.
    openChecked(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                QLatin1Char('/') + applicationName + QLatin1Char('/') + applicationName +
                QStringLiteral(".ini"));
}

SettingsStore::SettingsStore(FromFile, const QString& iniPath)
{
    openChecked(iniPath);
}

void SettingsStore::openChecked(const QString& iniPath)
{
    fileName_ = iniPath;
    // A file that can be read and a missing file are both accepted; QSettings writes a missing
    // file on its first sync.
    refusal_ = bounded_file::check(iniPath, bounded_file::SideFileLimit);
    if (refusal_.isRead() || refusal_.status == bounded_file::Status::Missing) {
        // Reset so that a missing file is not remembered as a refusal.
        refusal_ = {};
        settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
        return;
    }
    // Neither read nor written: a FIFO would block, a device would be read without end.
    scratch_ = std::make_unique<QTemporaryDir>();
    // scratch_ is declared before settings_, so settings_ is destroyed first and never outlives
    // the directory that holds its file.
    settings_ = std::make_unique<QSettings>(scratch_->filePath(QStringLiteral("settings.ini")),
                                            QSettings::IniFormat);
}

QString SettingsStore::problem(int language) const
{
    if (refusal_.isRead())
        return {};
    const TextCatalogue tr(language, "SettingsStore");
    // The translated note is appended to the refusal's own text in the same language.
    return refusal_.problem(language) + tr("; settings are kept for this run only");
}

SettingsStore SettingsStore::atFile(const QString& iniPath)
{
    return SettingsStore(FromFile{}, iniPath);
}

// A moved-from store has a null settings_, which the destructor checks before syncing.
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;

SettingsStore::~SettingsStore()
{
    if (settings_)
        settings_->sync();
}

static QString address(const QString& section, const QString& key)
{
    // QSettings treats '/' as a group separator, so address("Port", "Number") gives "Port/Number",
    // read as key Number in group [Port].
    return section + QLatin1Char('/') + key;
}

QString SettingsStore::get(const QString& section, const QString& key,
                           const QString& fallback) const
{
    const QVariant value = settings_->value(address(section, key));
    if (!value.isValid())
        return fallback;
    // A hand-edited line such as "X=1,5" reads back as a list; keep the text as written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void SettingsStore::save(const QString& section, const QString& key, const QString& value)
{
    settings_->setValue(address(section, key), value);
}

void SettingsStore::save(const QString& section, const QString& key, qint64 value)
{
    // Stored as decimal text, for example 42 as "42".
    save(section, key, QString::number(value));
}

bool SettingsStore::sync()
{
    settings_->sync();
    // status() reflects this sync, so a file that cannot be written gives false.
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::fileName() const
{
    return fileName_;
}
