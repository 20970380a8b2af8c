// zadud-cli flash IMAGE: the firmware update from a script or a terminal.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt.h"
#include "context/app_context.h"
#include "firmware/firmware_image.h"
#include "firmware/flash_messages.h"
#include "firmware/flash_transfer.h"

namespace {

// What a shell reports for a program ended by Ctrl+C.
constexpr int InterruptedStatus = 130;

// Link states go to standard error, one a line as they change; the record addresses only as a
// progress line on a terminal; the result ("Done" or "Error") to standard output.
void reportLinkState(CliSession& session, const FlashTransfer& transfer, const QString& state)
{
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

int flash(CliSession& session, const CommandArguments& arguments)
{
    if (session.app.state.demoActive)
        return session.fail(exit_code::Usage, QStringLiteral("flash needs the instrument; "
                                                             "leave out --demo"));
    const FlashMessages messages = FlashMessages::forLanguage(session.app.state.language);
    const firmware::FirmwareImage image = firmware::loadImage(arguments.positional().value(0));
    if (!image.isUsable())
        return session.fail(exit_code::FileError, messages.imageProblem(image));

    FlashTransfer transfer(session.app.transceiver);
    if (session.flashTiming)
        transfer.setTiming(*session.flashTiming);
    QObject::connect(&transfer, &FlashTransfer::linkStateChanged, [&](const QString& state) {
        reportLinkState(session, transfer, state);
        if (state == FlashTransfer::Waiting)
            session.errors << "switch the instrument on now" << Qt::endl;
    });
    InterruptWatch interrupts;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, [&] {
        if (!transfer.hasPassedPointOfNoReturn() || interrupts.count() > 1) {
            transfer.abandon();
            return;
        }
        session.endProgress();
        session.errors << "zadud-cli: stopping now leaves the instrument without firmware; "
                          "press Ctrl+C again to stop anyway"
                       << Qt::endl;
    });

    switch (transfer.run(image.records)) {
    case FlashTransfer::Outcome::Done: return exit_code::Ok;
    case FlashTransfer::Outcome::Error:
        return session.fail(exit_code::FlashFailed, messages.failure);
    case FlashTransfer::Outcome::PortFailed:
        return session.fail(exit_code::FlashFailed,
                            QStringLiteral("the serial port failed during the transfer"));
    case FlashTransfer::Outcome::Abandoned: break;
    }
    if (transfer.hasPassedPointOfNoReturn())
        return session.fail(exit_code::FlashFailed,
                            QStringLiteral("stopped; the instrument is left without firmware"));
    return session.fail(InterruptedStatus,
                        QStringLiteral("stopped before anything was sent to the instrument"));
}

} // namespace

QList<Command> firmwareCommands()
{
    return {
        {"flash",
         "flash IMAGE",
         "Sends a firmware image (Intel HEX) to the boot loader: checks the image (exit 4 when "
         "it is missing or damaged), waits until the instrument is switched on and prints the "
         "link states; 'Done' or 'Error' (exit 5) on standard output. Ctrl+C while waiting ends "
         "it (exit 130).",
         1,
         1,
         {},
         {},
         true,
         flash},
    };
}
