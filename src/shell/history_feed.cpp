/*
 * Connects the saved-profiles notifications to a HistoryRecorder and turns the recorder's state
 * into the windows' history note. The constructor creates the recorder with the local archive and
 * the configured server and registers the archive path. After that, each save re-reads the server
 * setting and records the saved base path. The recorder's problem and settled signals rebuild the
 * note, and the destructor removes the save connection and clears the archive path.
 */
#include "shell/history_feed.h"

#include "context/app_context.h"
#include "context/settings_catalogue.h"
#include "platform/text_catalogue.h"

namespace {

std::optional<ArchiveAddress> serverOf(const SettingsStore& settings)
{
    const QString text = settings_catalogue::text(settings, settings_catalogue::historyServer());
    // A blank entry, an unparsable one or an address that is not a server all count as no server,
    // with no message.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<ArchiveAddress> address = ArchiveAddress::parse(text);
    if (!address || !address->isServer())
        return std::nullopt;
    return address;
}

} // namespace

HistoryFeed::HistoryFeed(AppContext& context, const QString& localPath, QObject* parent)
    : QObject(parent), context_(context)
{
    recorder_ = std::make_unique<HistoryRecorder>(HistoryRecorder::Options{
        ArchiveAddress::file(localPath), serverOf(context.settings), true, context.state.language});
    context.savedProfiles.setArchivePath(localPath);
    // The server is read again at each save: the options dialog may have changed it.
    connect(&context.savedProfiles, &SavedProfiles::saved, recorder_.get(),
            [this](const QString& basePath) {
                recorder_->setServer(serverOf(context_.settings));
                recorder_->record(basePath);
            });
    connect(recorder_.get(), &HistoryRecorder::problem, this, [this](const QString& problem) {
        problem_ = problem;
        updateNote();
    });
    connect(recorder_.get(), &HistoryRecorder::settled, this, &HistoryFeed::updateNote);
}

HistoryFeed::~HistoryFeed()
{
    // Save notifications are cut off before recorder_ is destroyed, so no save reaches a dying
    // recorder.
    context_.savedProfiles.disconnect(recorder_.get());
    context_.savedProfiles.setArchivePath({});
}

void HistoryFeed::updateNote()
{
    // A problem is shown only while tests still wait; with 2 waiting the note holds the problem
    // and "Tests waiting for the test history: 2", and with none waiting it becomes empty.
    if (recorder_->waiting() == 0)
        problem_.clear();
    const TextCatalogue tr(context_.state.language, "HistoryFeed");
    QStringList lines;
    if (!problem_.isEmpty())
        lines << problem_;
    if (recorder_->waiting() > 0)
        lines << tr("Tests waiting for the test history: %1").arg(recorder_->waiting());
    if (recorder_->waitingForServer() > 0)
        lines << tr("Tests waiting for the history server: %1").arg(recorder_->waitingForServer());
    context_.savedProfiles.setHistoryNote(lines.join(QLatin1Char('\n')));
}
