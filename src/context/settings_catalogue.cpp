/*
 * Describes each stored setting as a SettingKey: section, key, default and, for a number, the
 * range it may take. Values are read only through text and number. text falls back to the key's
 * default when a numeric value does not parse or lies outside its range, and number converts that
 * checked text. all lists the fixed keys and leaves out the per-address mirror words.
 */
#include "context/settings_catalogue.h"

#include "platform/port_directory.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"

namespace settings_catalogue {

namespace {

const QString Position = QStringLiteral("Position");
const QString Options = QStringLiteral("Optionen");
const QString Remote = QStringLiteral("DUZ_Remote");
const QString Mirror = QStringLiteral("EEPROM");
const QString Previous = QStringLiteral("Previous Filename");
const QString Log = QStringLiteral("TelegramLog");

// The defaults of the six preset currents, by index 0..5.
constexpr int PresetDefaults[] = {50, 80, 100, 120, 150, 190};
constexpr int LargestTwips = 1000000;  // far beyond any screen; the window corrects the rest
constexpr int LargestCurrent = 100000; // amperes; the window checks the instrument's own limits

// Numeric keys carry a default and an inclusive range, and text() checks stored values against
// both.
SettingKey numberKey(const QString& section, const QString& key, const QString& fallback,
                     qint64 minimum, qint64 maximum)
{
    return {section, key, fallback, true, minimum, maximum};
}

// Text keys have no default and no range, so text() returns what is stored unchecked, with an
// empty string as the fallback.
SettingKey textKey(const QString& section, const QString& key)
{
    return {section, key, QString(), false, 0, 0};
}

} // namespace

SettingKey positionX()
{
    // The position keys have an empty default, so number() reads a missing or unusable one as 0.
    return numberKey(Position, QStringLiteral("X"), {}, -LargestTwips, LargestTwips);
}
SettingKey positionY()
{
    return numberKey(Position, QStringLiteral("Y"), {}, -LargestTwips, LargestTwips);
}
SettingKey positionWidth()
{
    return numberKey(Position, QStringLiteral("Breite"), {}, 0, LargestTwips);
}
SettingKey positionHeight()
{
    return numberKey(Position, QStringLiteral("Höhe"), {}, 0, LargestTwips);
}

SettingKey comPort()
{
    return numberKey(Options, QStringLiteral("COMMPORT"), QStringLiteral("1"),
                     SerialPort::FirstNumber, SerialPort::LastNumber);
}
SettingKey language()
{
    // The range 1..4 matches the language values German through Italian.
    return numberKey(Options, QStringLiteral("Sprache"), QStringLiteral("1"), 1, 4);
}

SettingKey immediateStart(int index)
{
    // The keys run CHKBOX0..CHKBOX5, and each box defaults to checked (1).
    return numberKey(Remote, QStringLiteral("CHKBOX%1").arg(index), QStringLiteral("1"), 0, 1);
}
SettingKey presetCurrent(int index)
{
    // Index 0 has no suffix, so the keys are STROM, STROM1 .. STROM5; index 3, for example, gives
    // "STROM3" with default "120". An index outside 0..5 gets the default 0.
    const QString key = index == 0 ? QStringLiteral("STROM") : QStringLiteral("STROM%1").arg(index);
    const int fallback = index >= 0 && index < 6 ? PresetDefaults[index] : 0;
    return numberKey(Remote, key, QString::number(fallback), 0, LargestCurrent);
}

SettingKey memoryMirror(int address)
{
    // The range admits a 16-bit word stored either signed or unsigned.
    return numberKey(Mirror, QString::number(address), QStringLiteral("0"), -32768, 65535);
}

SettingKey previousFilename()
{
    return textKey(Previous, QStringLiteral("Filename"));
}
SettingKey previousPath()
{
    return textKey(Previous, QStringLiteral("Path"));
}
SettingKey previousDrive()
{
    return textKey(Previous, QStringLiteral("Drive"));
}

SettingKey portDevice(int number)
{
    return textKey(QString::fromLatin1(PortDirectory::Section), PortDirectory::keyFor(number));
}

SettingKey telegramLogFile()
{
    return textKey(Log, QStringLiteral("File"));
}
SettingKey telegramLogLimitKib()
{
    // The limit may be from 1 KiB to 1048576 KiB, with 1024 KiB as the default.
    return numberKey(Log, QStringLiteral("LimitKiB"), QStringLiteral("1024"), 1, 1024 * 1024);
}

SettingKey historyServer()
{
    return textKey(QStringLiteral("History"), QStringLiteral("Server"));
}

QList<SettingKey> all()
{
    QList<SettingKey> keys{positionX(),      positionY(), positionWidth(),
                           positionHeight(), comPort(),   language()};
    for (int i = 0; i < 6; ++i)
        keys << immediateStart(i);
    for (int i = 0; i < 6; ++i)
        keys << presetCurrent(i);
    keys << previousFilename() << previousPath() << previousDrive();
    keys << telegramLogFile() << telegramLogLimitKib();
    keys << historyServer();
    // Adds one device key for each port number, from FirstNumber through LastNumber.
    for (int n = SerialPort::FirstNumber; n <= SerialPort::LastNumber; ++n)
        keys << portDevice(n);
    return keys;
}

QString text(const SettingsStore& settings, const SettingKey& key)
{
    // The key's own default is passed as the fallback for a missing value.
    const QString stored = settings.get(key.section, key.key, key.fallback);
    if (!key.numeric)
        return stored;
    bool ok = false;
    // Surrounding blanks are dropped before checking and in the returned text. For language, " 3 "
    // gives "3", while "5" or "x" gives the default "1".
    const qint64 value = stored.trimmed().toLongLong(&ok);
    return ok && value >= key.minimum && value <= key.maximum ? stored.trimmed() : key.fallback;
}

qint64 number(const SettingsStore& settings, const SettingKey& key)
{
    // For a numeric key the text is either a checked number or the default, so the conversion
    // fails only on an empty default, which gives 0.
    return text(settings, key).toLongLong();
}

} // namespace settings_catalogue
