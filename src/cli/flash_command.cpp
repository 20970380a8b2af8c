// zadud-cli flash [--serial NNNN] IMAGE: the firmware update from a script or a terminal.
#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt.h"
#include "context/app_context.h"
#include "firmware/firmware_image.h"
#include "firmware/flash_messages.h"
#include "firmware/flash_transfer.h"
#include "firmware/image_location.h"
#include "firmware/image_names.h"
#include "firmware/serial_number.h"
#include "link/link_test.h"
#include "platform/text_catalogue.h"

#include <optional>

namespace flash_command {
namespace {

// What a shell reports for a program ended by Ctrl+C.
constexpr int InterruptedStatus = 130;

// Link states go to standard error, one a line as they change; the record addresses only as a
// progress line on a terminal; the result ("Done" or "Error") to standard output.
void reportLinkState(CliSession& session, const FlashTransfer& transfer, const QString& state)
{
    // The end states first end the progress line, so "Done" or "Error" starts on a line of its own
    // on standard output.
    if (state == FlashTransfer::Done || state == FlashTransfer::Error) {
        session.endProgress();
        session.out << state << Qt::endl;
    } else if (transfer.stage() == FlashTransfer::Stage::Sending) {
        session.progress(state);
    } else {
        session.endProgress();
        session.errors << state << Qt::endl;
    }
}

// One constant for checkFlash, flash and the command's value options, so all three agree on the
// option's spelling.
const QString SerialOption = QStringLiteral("--serial");

// The image name the serial number chooses; nothing for an entry that is no serial number.
std::optional<QString> imageForSerial(const QString& serial)
{
    // Nothing for an entry that names no serial number; the message for that case asks for the
    // last 1 to 4 digits, 0 to 3999.
    const std::optional<int> firmware = firmware::firmwareForSerialNumber(serial);
    if (!firmware)
        return std::nullopt;
    return firmwareImageFor(*firmware);
}

QString wrongImageText(const QString& image, const QString& expected, int language)
{
    const TextCatalogue tr(language, "flash_command");
    return tr("%1 is not the image this instrument takes; it needs %2").arg(image, expected);
}

// Settled before the port is opened: a serial number that is one, and an image by its name.
QString checkFlash(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "flash_command");
    // Without --serial the expected image is only known after asking the instrument, which flash
    // does once the port is open.
    if (!arguments.has(SerialOption))
        return {};
    const std::optional<QString> expected = imageForSerial(arguments.value(SerialOption));
    if (!expected)
        return tr("--serial takes the last 1 to 4 digits of the serial number (0 to 3999)");
    const QString image = arguments.positional().value(0);
    // A check of the name only; the file's content is checked later, in flash, by loadImage.
    if (!firmware::hasImageName(image, *expected))
        return wrongImageText(image, *expected, language);
    return {};
}

// Without a serial number the instrument tells its generation, as in the window's link test.
std::optional<QString> askImageName(CliSession& session)
{
    // Every outcome except NoAnswer is taken to carry a firmware version that chooses the image.
    const LinkTestOutcome outcome = runLinkTest(session.app.transceiver);
    if (outcome.kind == LinkTestOutcome::Kind::NoAnswer)
        return std::nullopt;
    return firmwareImageFor(outcome.firmwareVersion);
}

// How far an ended transfer came, for the line that says why it stopped.
int reportStop(CliSession& session, const FlashTransfer& transfer, const QString& why)
{
    const TextCatalogue tr(session.language(), "flash_command");
    // There are three stages. If the loader was never started, or it was started but the transfer
    // stopped before the point of no return, the instrument keeps its firmware and the result is
    // 130. Past that point the result is FlashFailed, and the line tells how far it got: 0 records
    // gives "after the unlock code was sent", 12 of 40 gives "after 12 of 40 records were sent",
    // and 40 of 40 gives the line about the last replies.
    if (!transfer.hasStartedLoader())
        return session.fail(InterruptedStatus,
                            tr("%1 before anything was sent to the instrument").arg(why));
    if (!transfer.hasPassedPointOfNoReturn())
        return session.fail(InterruptedStatus,
                            tr("%1 after the boot loader was started; the instrument keeps its "
                               "firmware (switch it off and on again)")
                                .arg(why));
    const QString reached =
        transfer.recordsSent() == 0 ? tr("after the unlock code was sent")
        : transfer.recordsSent() < transfer.recordCount()
            ? tr("after %1 of %2 records were sent")
                  .arg(transfer.recordsSent())
                  .arg(transfer.recordCount())
            : tr("after all %1 records were sent, before the boot loader's last replies")
                  .arg(transfer.recordCount());
    return session.fail(exit_code::FlashFailed,
                        tr("%1 %2; the instrument now has no firmware and must be flashed again")
                            .arg(why, reached));
}

int flash(CliSession& session, const CommandArguments& arguments)
{
    const TextCatalogue tr(session.language(), "flash_command");
    // Refused here and not in checkFlash, because the demo state is only known through the
    // session.
    if (session.app.state.demoActive)
        return session.fail(exit_code::Usage, tr("flash needs the instrument; leave out --demo"));
    const FlashMessages messages = FlashMessages::forLanguage(session.app.state.language);
    if (!arguments.has(SerialOption)) {
        const std::optional<QString> expected = askImageName(session);
        if (!expected)
            return session.failNoAnswer(
                tr("the instrument does not tell its generation; give --serial with the last "
                   "digits of its serial number"));
        // The same refusal as in checkFlash, now against the generation the instrument itself
        // reported.
        if (!firmware::hasImageName(arguments.positional().value(0), *expected))
            return session.fail(exit_code::Usage, wrongImageText(arguments.positional().value(0),
                                                                 *expected, session.language()));
    }
    // The image is read only after its name passed, so a wrong file is refused with exit 2 before
    // it is parsed.
    const firmware::FirmwareImage image = firmware::loadImage(arguments.positional().value(0));
    if (!image.isUsable())
        return session.fail(exit_code::FileError, messages.imageProblem(image));

    FlashTransfer transfer(session.app.transceiver);
    // A timing held by the session replaces the transfer's own when one is set.
    if (session.flashTiming)
        transfer.setTiming(*session.flashTiming);
    // The handlers capture transfer and session by reference; both are locals that live until run
    // returns below.
    QObject::connect(&transfer, &FlashTransfer::linkStateChanged, [&](const QString& state) {
        reportLinkState(session, transfer, state);
        if (state == FlashTransfer::Waiting)
            session.errors << tr("switch the instrument on now") << Qt::endl;
    });
    InterruptWatch interrupts;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, [&] {
        // Before the point of no return, one Ctrl+C abandons the transfer. Past it, the first
        // Ctrl+C only warns and a second one abandons.
        if (!transfer.hasPassedPointOfNoReturn() || interrupts.count() > 1) {
            transfer.abandon();
            return;
        }
        session.endProgress();
        session.errors << "zadud-cli: "
                       << tr("stopping now leaves the instrument without firmware; press Ctrl+C "
                             "again to stop anyway")
                       << Qt::endl;
    });

    // Error uses the shared failure text. For PortFailed, the firmware is still kept if the point
    // of no return was not passed. Abandoned falls through to reportStop with "stopped".
    switch (transfer.run(image.records)) {
    case FlashTransfer::Outcome::Done: return exit_code::Ok;
    case FlashTransfer::Outcome::Error:
        return session.fail(exit_code::FlashFailed, messages.failure);
    case FlashTransfer::Outcome::PortFailed:
        if (!transfer.hasPassedPointOfNoReturn())
            return session.fail(exit_code::FlashFailed,
                                tr("the serial port failed during the transfer; the instrument "
                                   "keeps its firmware"));
        return reportStop(session, transfer, tr("the serial port failed"));
    case FlashTransfer::Outcome::Abandoned: break;
    }
    return reportStop(session, transfer, tr("stopped"));
}

} // namespace
} // namespace flash_command

// One entry: exactly one positional IMAGE, --serial as its value option, no flags, and the serial
// port needed.
QList<Command> firmwareCommands()
{
    using namespace flash_command;
    return {
        {"flash",
         "flash [--serial NNNN] IMAGE",
         "Sends a firmware image (Intel HEX) to the boot loader. The instrument's generation "
         "decides the image (MOD02.duz, MOD04.duz or MOD06.duz, in any folder): --serial gives "
         "the last digits of its serial number, otherwise the instrument is asked first; an "
         "image by another name is refused (exit 2). Checks the image (exit 4 when it is "
         "missing or damaged), waits until the instrument is switched on and prints the link "
         "states; 'Done' or 'Error' (exit 5) on standard output. Ctrl+C while waiting ends it "
         "(exit 130); a stop says how far the transfer came.",
         1,
         1,
         {SerialOption},
         {},
         true,
         flash,
         checkFlash},
    };
}
