// Reads every key of the settings catalogue from an arbitrary settings file. Whatever the file
// holds, a numeric key reads as a number in its range or as its default, and what was read,
// stored in a new file and read from it again, reads the same.
#include "context/settings_catalogue.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] static void fail(const char* what)
{
    std::fprintf(stderr, "settings catalogue: %s\n", what);
    std::abort();
}

static QList<SettingKey> everyKey()
{
    QList<SettingKey> keys = settings_catalogue::all();
    for (int address : {0, 18, 30, 34, 255})
        keys << settings_catalogue::memoryMirror(address);
    return keys;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    static const QList<SettingKey> keys = everyKey();
    const QString given = folder.filePath("given.ini");
    const QString again = folder.filePath("again.ini");
    {
        QFile::remove(again);
        QFile file(given);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            fail("the settings file cannot be written");
    }
    QStringList read;
    {
        const SettingsStore store = SettingsStore::atFile(given);
        for (const SettingKey& key : keys) {
            const QString text = settings_catalogue::text(store, key);
            if (key.numeric && text != key.fallback) {
                bool ok = false;
                const qint64 value = text.toLongLong(&ok);
                if (!ok || value < key.minimum || value > key.maximum)
                    fail("a numeric key reads as neither a number in its range nor its default");
                if (settings_catalogue::number(store, key) != value)
                    fail("a key reads as another number than its text");
            }
            read << text;
        }
    }
    {
        SettingsStore store = SettingsStore::atFile(again);
        for (qsizetype i = 0; i < keys.size(); ++i)
            store.save(keys[i].section, keys[i].key, read[i]);
        if (!store.sync())
            fail("the settings cannot be stored again");
    }
    const SettingsStore store = SettingsStore::atFile(again);
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (settings_catalogue::text(store, keys[i]) != read[i])
            fail("a setting reads otherwise once it is stored again");
    return 0;
}
