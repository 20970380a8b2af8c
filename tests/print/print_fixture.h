#pragma once

#include "profile_rows.h"
#include "recording_device.h"
#include "sample_record.h"
#include "scripted_prompter.h"

#include "platform/clock.h"
#include "print/print_module.h"
#include "print/protocol.h"

#include <QDir>
#include <QFile>
#include <QQueue>

#include <functional>
#include <memory>

// Answers the print dialog's questions from a script: the first answer starts the job (after
// `prepare` chose its output), the next ones answer the page prompts; the prompts are counted.
class ScriptedHost final : public PrintHost {
public:
    QQueue<PrintChoice> answers;
    std::function<bool(PrintModule&)> prepare;
    QList<int> promptedPages;

    explicit ScriptedHost(PrintModule& module) : module_(module) {}
    PrintChoice startJob(const QString&) override
    {
        const PrintChoice choice = answers.isEmpty() ? PrintChoice::All : answers.dequeue();
        if (choice == PrintChoice::Cancelled || (prepare && !prepare(module_)))
            return PrintChoice::Cancelled;
        return choice;
    }
    PrintChoice nextPage() override
    {
        promptedPages.append(module_.job().pageNo());
        return answers.isEmpty() ? PrintChoice::ThisPage : answers.dequeue();
    }

private:
    PrintModule& module_;
};

// A module printing onto a recorder, with scripted prompts and a fixed date.
struct LayoutFixture {
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 12, 5), QTime(10, 41))};
    PrintModule module{prompter, clock};
    RecordingDevice* device = nullptr;
    ScriptedHost host{module};

    LayoutFixture()
    {
        host.prepare = [this](PrintModule& m) {
            auto recorder = std::make_unique<RecordingDevice>();
            device = recorder.get();
            if (configure)
                configure(*device);
            m.usePrinter(std::move(recorder));
            return true;
        };
    }
    std::function<void(RecordingDevice&)> configure;

    // Starts a job by hand, as printListe does after the dialog.
    void startJob(int language = 1)
    {
        module.setLanguage(language);
        host.prepare(module);
        module.job().start(QStringLiteral("Job"));
        module.job().choose(PrintChoice::All);
    }
};

inline PrintSource sourceWith(int records, QStringList comments = {"Erste Zeile"})
{
    PrintSource source;
    source.header = {"Q12", "SF6 Leistungsschalter", "M. Müller"};
    source.projectName = "/data/Q12/Q12_2026-12-05.hed";
    source.comments = std::move(comments);
    for (int i = 1; i <= records; ++i)
        source.records.append(record(i));
    return source;
}

using profile_rows::contentOf;

// The folder of the fixed profile and the expected files.
inline QString dataPath(const QString& name)
{
    return QDir(QStringLiteral(ZADUD_PRINT_TEST_DATA)).filePath(name);
}
