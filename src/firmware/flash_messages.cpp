#include "firmware/flash_messages.h"

#include "common/language.h"

#include <QDir>

namespace {

QString text(int language, const char* german, const char* english)
{
    return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                    QString::fromUtf8(english));
}

QString flawText(int language, firmware::ImageProblem::Flaw flaw)
{
    using Flaw = firmware::ImageProblem::Flaw;
    switch (flaw) {
    case Flaw::EmptyLine: return text(language, "leere Zeile", "empty line");
    case Flaw::NoColon: return text(language, "beginnt nicht mit ':'", "does not start with ':'");
    case Flaw::NotHex:
        return text(language, "Zeichen, das keine Hexadezimalziffer ist",
                    "character that is no hexadecimal digit");
    case Flaw::Length: return text(language, "falsche Länge", "wrong length");
    case Flaw::ByteCount:
        return text(language, "Byteanzahl passt nicht zur Länge",
                    "byte count does not match the length");
    case Flaw::RecordType: return text(language, "unbekannter Satztyp", "unknown record type");
    case Flaw::Checksum: return text(language, "falsche Prüfsumme", "wrong checksum");
    case Flaw::None: break;
    }
    return {};
}

} // namespace

FlashMessages FlashMessages::forLanguage(int language)
{
    FlashMessages m;
    m.language_ = language;
    m.success =
        text(language, "Schalten Sie das VO-ZAze jetzt aus und wieder ein. Firmware wurde geladen!",
             "Switch the VO-ZAze off now and restart it. The firmware has been loaded!");
    m.successTitle = text(language, "Neustart des VO-ZAze ...", "Restart VO-ZAze ...");
    m.failure = text(language,
                     "Übertragung fehlgeschlagen! Bitte schliessen sie das Programm und "
                     "wiederholen Sie den Vorgang erneut",
                     "Data transfer failed! Please close the programm and repeat the flash "
                     "procedure again");
    m.failureTitle = text(language, "Übertragung fehlgeschlagen!", "Data transfer failed!");
    m.path = text(language, "Falscher oder leerer Pfad/Dateiname", "Wrong or empty path/filename");
    m.pathTitle = text(language, "Problem Pfad/Dateiname", "Problem path/filename");
    m.damagedTitle = text(language, "Firmwaredatei beschädigt", "Damaged firmware file");
    m.stopQuestion = text(language,
                          "Die Übertragung läuft. Wenn Sie jetzt abbrechen, bleibt das VO-ZAze "
                          "ohne funktionierende Firmware. Trotzdem abbrechen?",
                          "The data transfer is running. If you stop it now, the VO-ZAze is "
                          "left without working firmware. Stop anyway?");
    m.chooseImage = text(language, "Firmwaredatei %1 wählen", "Choose the firmware file %1");
    m.lookedIn = text(language, "Gesucht in:", "Looked in:");
    m.nothingSent = text(language, "Es wurde nichts an das Gerät gesendet.",
                         "Nothing has been sent to the instrument.");
    m.noImage = text(language,
                     "Ohne eine fehlerfreie Firmwaredatei %1 kann nichts übertragen werden. Das "
                     "VO-ZAze kann eingeschaltet bleiben. Legen Sie die Datei bereit und öffnen "
                     "Sie dieses Fenster erneut.",
                     "Without a sound firmware file %1 nothing can be transferred. The VO-ZAze "
                     "may stay switched on. Provide the file and open this window again.");
    return m;
}

QString FlashMessages::imageProblem(const firmware::FirmwareImage& image) const
{
    using Kind = firmware::ImageProblem::Kind;
    const QString file = QDir::toNativeSeparators(image.path);
    switch (image.problem.kind) {
    case Kind::Missing:
    case Kind::Unreadable: return pathProblem(image.path);
    case Kind::Damaged:
        return text(language_, "Die Firmwaredatei %1 ist in Zeile %2 beschädigt (%3).",
                    "The firmware file %1 is damaged in line %2 (%3).")
                   .arg(file)
                   .arg(image.problem.lineNumber)
                   .arg(flawText(language_, image.problem.flaw)) +
               QLatin1Char(' ') + nothingSent;
    case Kind::NoData:
        return text(language_, "Die Firmwaredatei %1 enthält keine Daten.",
                    "The firmware file %1 holds no data.")
                   .arg(file) +
               QLatin1Char(' ') + nothingSent;
    case Kind::None: break;
    }
    return {};
}

QString FlashMessages::pathProblem(const QString& file) const
{
    return path + QStringLiteral("\n\n") + QDir::toNativeSeparators(file);
}

QString FlashMessages::notFound(const QString& fileName, const QStringList& folders) const
{
    return path + QStringLiteral("\n\n") + fileName + QLatin1Char('\n') + lookedIn +
           QLatin1Char('\n') + folders.join(QLatin1Char('\n'));
}
