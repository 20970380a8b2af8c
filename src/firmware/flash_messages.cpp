/*
 * Builds the firmware transfer's texts for one language from the "FlashMessages" catalogue, and
 * composes the longer messages about unusable images and unfound files from them. forLanguage
 * fills every field and keeps the language, so imageProblem translates its own extra sentences in
 * the same language.
 */
#include "firmware/flash_messages.h"

#include "platform/text_catalogue.h"

#include <QDir>

QString FlashMessages::flawText(int language, firmware::ImageProblem::Flaw flaw)
{
    const TextCatalogue tr(language, "FlashMessages");
    using Flaw = firmware::ImageProblem::Flaw;
    // Flaw::None has no text and falls through to an empty string.
    switch (flaw) {
    case Flaw::EmptyLine: return tr("empty line");
    case Flaw::NoColon: return tr("does not start with ':'");
    case Flaw::NotHex: return tr("character that is no hexadecimal digit");
    case Flaw::Length: return tr("wrong length");
    case Flaw::ByteCount: return tr("byte count does not match the length");
    case Flaw::RecordType: return tr("unknown record type");
    case Flaw::Checksum: return tr("wrong checksum");
    case Flaw::None: break;
    }
    return {};
}

FlashMessages FlashMessages::forLanguage(int language)
{
    const TextCatalogue tr(language, "FlashMessages");
    FlashMessages m;
    m.language_ = language;
    m.success = tr("Switch the VO-ZAze off now and restart it. The firmware has been loaded!");
    m.successTitle = tr("Restart VO-ZAze ...");
    m.failure = tr("Data transfer failed! Please close the programm and repeat the flash "
                   "procedure again");
    m.failureTitle = tr("Data transfer failed!");
    m.path = tr("Wrong or empty path/filename");
    m.pathTitle = tr("Problem path/filename");
    m.damagedTitle = tr("Damaged firmware file");
    m.stopQuestion = tr("The data transfer is running. If you stop it now, the VO-ZAze is "
                        "left without working firmware. Stop anyway?");
    m.chooseImage = tr("Choose the firmware file %1");
    m.lookedIn = tr("Looked in:");
    m.nothingSent = tr("Nothing has been sent to the instrument.");
    m.noImage = tr("Without a sound firmware file %1 nothing can be transferred. The VO-ZAze "
                   "may stay switched on. Provide the file and open this window again.");
    return m;
}

QString FlashMessages::imageProblem(const firmware::FirmwareImage& image) const
{
    using Kind = firmware::ImageProblem::Kind;
    const TextCatalogue tr(language_, "FlashMessages");
    const QString file = QDir::toNativeSeparators(image.path);
    switch (image.problem.kind) {
    case Kind::Missing:
    // Missing and Unreadable give the same path message; the text does not tell them apart.
    case Kind::Unreadable: return pathProblem(image.path);
    case Kind::Damaged:
        return tr("The firmware file %1 is damaged in line %2 (%3).")
                   .arg(file)
                   .arg(image.problem.lineNumber)
                   .arg(flawText(language_, image.problem.flaw)) +
               QLatin1Char(' ') + nothingSent;
    case Kind::NoData:
        return tr("The firmware file %1 holds no data.").arg(file) + QLatin1Char(' ') + nothingSent;
    // An image without a problem gives an empty string.
    case Kind::None: break;
    }
    return {};
}

QString FlashMessages::pathProblem(const QString& file) const
{
    // The path text, a blank line, then the file with the platform's separators.
    return path + QStringLiteral("\n\n") + QDir::toNativeSeparators(file);
}

QString FlashMessages::notFound(const QString& fileName, const QStringList& folders) const
{
    // Unlike pathProblem, fileName is used as given; the searched folders follow the lookedIn
    // text, one per line.
    return path + QStringLiteral("\n\n") + fileName + QLatin1Char('\n') + lookedIn +
           QLatin1Char('\n') + folders.join(QLatin1Char('\n'));
}
