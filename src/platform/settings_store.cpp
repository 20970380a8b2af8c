#include "platform/settings_store.h"

#include <QSettings>
#include <QStringList>

SettingsStore::SettingsStore(const QString& applicationName)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            applicationName, applicationName))
{
}

SettingsStore::SettingsStore(FromFile, const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsStore SettingsStore::atFile(const QString& iniPath)
{
    return SettingsStore(FromFile{}, iniPath);
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;

SettingsStore::~SettingsStore()
{
    if (settings_)
        settings_->sync();
}

static QString address(const QString& section, const QString& key)
{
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
    save(section, key, QString::number(value));
}

bool SettingsStore::sync()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::fileName() const
{
    return settings_->fileName();
}
