/*
 * Tests the save path for an open profile. saveIfChanged writes without asking, while
 * saveChangedProfile first asks a Yes/No/Cancel question. In both, the caller's change flag is
 * cleared only when the write succeeds. Each test builds an OpenProfile in a temporary folder and
 * passes its data, change flag and scripted prompter with a language number. It then reads the
 * files back to count the saved rows or inspects what the prompter was asked. The localized
 * corrupt-file message and the error report for a file that cannot be replaced are checked the
 * same way.
 */
#include "profile/profile_files.h"
#include "profile/profile_messages.h"
#include "profile/profile_saving.h"
#include "scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using profile_saving::Outcome;

namespace {

// Only the point and value fields are set, which is enough for savedRows to count it as one row
// after a save.
MeasurementRecord oneMeasurement()
{
    MeasurementRecord record;
    record[RecordField::MeasPnt] = "Mp:1 ";
    record[RecordField::Value] = "12.5";
    return record;
}

// An open profile with its lists as the window would hand them over.
struct OpenProfile {
    // Declared before base because base is initialised from it; member order decides
    // initialisation order. The folder and the profile files in it go away with the struct.
    QTemporaryDir dir;
    QString base = dir.filePath("Q12 2009 7 3");
    ScriptedPrompter prompter;
    bool dataChanged = true;

    // A failed QVERIFY here only returns from the constructor, so the failure is recorded but the
    // calling test still runs.
    OpenProfile() { QVERIFY(profile_files::createProfileFiles(base, {"Q12", "", ""}).ok); }
    // Built anew on each call, so a test can change a copy (openFiles, openBasePath) without
    // affecting the fixture.
    profile_saving::ProfileData data() const { return {base, {"A", ""}, {oneMeasurement()}}; }
    // Reads the files back as an open would; freshly created files give zero rows, so any nonzero
    // count comes from a save.
    int savedRows() const
    {
        return profile_files::loadProfileFiles(base, profile_files::OpenThreshold)
            .content.rows.size();
    }
};

} // namespace

class ProfileSavingTest : public QObject {
    Q_OBJECT
private slots:
    // Clear flag: nothing is written. Set flag: the one row is written, the flag is cleared and no
    // question is asked.
    void saveCommandWritesOnlyChangedData()
    {
        OpenProfile profile;
        profile.dataChanged = false;
        QCOMPARE(
            profile_saving::saveIfChanged(profile.data(), profile.dataChanged, profile.prompter, 1),
            Outcome::Unchanged);
        // Zero rows shows that Unchanged really skipped the write rather than just reporting it.
        QCOMPARE(profile.savedRows(), 0);

        profile.dataChanged = true;
        QCOMPARE(
            profile_saving::saveIfChanged(profile.data(), profile.dataChanged, profile.prompter, 1),
            Outcome::Saved);
        // The flag is passed by reference and reset by the save itself.
        QVERIFY(!profile.dataChanged);
        QCOMPARE(profile.savedRows(), 1);
        QVERIFY(profile.prompter.asked.isEmpty());
    }

    // Language 1 gives the German texts and 2 the English ones; savedRows is 1 only for Yes,
    // because No and Cancel write nothing.
    void saveQuestion_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Prompter::Answer>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("savedRows");
        QTest::newRow("German, yes")
            << 1 << Prompter::Answer::Yes << "Es wurden Daten geändert, speichern?"
            << "Geänderte Daten speichern?" << 1;
        QTest::newRow("English, no") << 2 << Prompter::Answer::No << "Data has been changed, save?"
                                     << "Save changed data?" << 0;
        QTest::newRow("English, cancel")
            << 2 << Prompter::Answer::Cancel << "Data has been changed, save?"
            << "Save changed data?" << 0;
    }
    void saveQuestion()
    {
        QFETCH(int, language);
        QFETCH(Prompter::Answer, answer);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, savedRows);
        OpenProfile profile;
        // The scripted prompter hands out queued answers in order; one is queued because exactly
        // one question is expected.
        profile.prompter.answers.enqueue(answer);
        const Outcome outcome = profile_saving::saveChangedProfile(
            profile.data(), profile.dataChanged, profile.prompter, language);
        // Yes is the default button: Enter keeps the measurements.
        QCOMPARE(profile.prompter.asked,
                 (QList<Prompter::Message>{{text, title, Prompter::Buttons::YesNoCancel,
                                            Prompter::Icon::None, Prompter::Answer::Yes}}));
        QCOMPARE(profile.savedRows(), savedRows);
        // No and Cancel keep the data marked as changed, so the question comes again next time.
        QCOMPARE(profile.dataChanged, answer != Prompter::Answer::Yes);
        // Yes maps to Saved, No to Declined, and anything else (here only Cancel) to Cancelled.
        QCOMPARE(outcome, answer == Prompter::Answer::Yes  ? Outcome::Saved
                          : answer == Prompter::Answer::No ? Outcome::Declined
                                                           : Outcome::Cancelled);
    }

    // When openFiles names upper-case files beside the lower-case set, the save writes only to
    // openFiles.
    void savesToTheFilesTheProfileWasOpenedFrom()
    {
        OpenProfile profile;
        // Both spellings in one folder: the files that were opened are the ones written.
        ProfileFileNames opened{profile.base + ".HED", profile.base + ".CMT",
                                profile.base + ".MVS"};
        // right(4).toLower() turns ".HED" into ".hed", so each upper-case file starts as a copy of
        // the matching lower-case file.
        for (const QString& file : {opened.header, opened.comments, opened.measurements})
            QVERIFY(QFile::copy(profile.base + file.right(4).toLower(), file));
        profile_saving::ProfileData data = profile.data();
        data.openFiles = opened;
        QCOMPARE(profile_saving::saveIfChanged(data, profile.dataChanged, profile.prompter, 1),
                 Outcome::Saved);
        QCOMPARE(profile_files::loadProfileFiles(opened, profile_files::OpenThreshold)
                     .content.rows.size(),
                 1);
        QCOMPARE(profile.savedRows(), 0); // the lower-case set is untouched
    }

    // Neither an unchanged profile nor an empty openBasePath leads to a question, and the flag
    // stays set in the second case.
    void nothingAskedWithoutChangesOrProfile()
    {
        OpenProfile profile;
        profile.dataChanged = false;
        QCOMPARE(profile_saving::saveChangedProfile(profile.data(), profile.dataChanged,
                                                    profile.prompter, 1),
                 Outcome::Unchanged);
        profile.dataChanged = true;
        profile_saving::ProfileData none = profile.data();
        // An empty base path stands for no profile being open; the flag is still true, so
        // NoProfileOpen wins over the change.
        none.openBasePath.clear();
        QCOMPARE(profile_saving::saveChangedProfile(none, profile.dataChanged, profile.prompter, 1),
                 Outcome::NoProfileOpen);
        QCOMPARE(profile_saving::saveIfChanged(none, profile.dataChanged, profile.prompter, 1),
                 Outcome::NoProfileOpen);
        QVERIFY(profile.prompter.asked.isEmpty());
        QVERIFY(profile.dataChanged);
    }

    void corruptFileMessage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << 1 << ".hed"
                                << QString::fromUtf8(
                                       "Die Datei mit der Erweiterung .hed ist beschädigt")
                                << QString::fromUtf8("Datei beschädigt!");
        QTest::newRow("English") << 2 << ".mvs"
                                 << "The file with the extention .mvs is corrupt"
                                 << "File corrupt!";
        QTest::newRow("French") << 3 << ".cmt"
                                << "Le fichier avec l'extension .cmt est endommagé"
                                << "Fichier endommagé !";
    }
    void corruptFileMessage()
    {
        QFETCH(int, language);
        QFETCH(QString, extension);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Only the message is built here, nothing is shown. The four-value form leaves the default
        // button at the member's default value.
        QCOMPARE(profile_messages::corruptFile(extension, language),
                 (Prompter::Message{text, title, Prompter::Buttons::Ok, Prompter::Icon::Critical}));
    }

    // Only the start of the text before the path and the title are checked; the rest of the text
    // is not compared.
    void failedSaveTellsAndKeepsDataChanged_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << 1 << "Die Datei \""
                                << "Fehler beim Speichern!";
        QTest::newRow("English") << 2 << "The file \""
                                 << "Error saving!";
        QTest::newRow("French") << 3 << "Le fichier « "
                                << "Erreur d'enregistrement !";
    }
    void failedSaveTellsAndKeepsDataChanged()
    {
        QFETCH(int, language);
        QFETCH(QString, start);
        QFETCH(QString, title);
        OpenProfile profile;
        // The measurement file's bytes before the failed save, or empty if it cannot be read.
        const QByteArray before = [&] {
            QFile file(profile.base + ".mvs");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // The comment file's name is taken by a folder: it cannot be replaced.
        QVERIFY(QFile::remove(profile.base + ".cmt"));
        QVERIFY(QDir().mkdir(profile.base + ".cmt"));
        QCOMPARE(profile_saving::saveIfChanged(profile.data(), profile.dataChanged,
                                               profile.prompter, language),
                 Outcome::Failed);
        QVERIFY(profile.dataChanged);
        QCOMPARE(profile.prompter.asked.size(), 1);
        const Prompter::Message& told = profile.prompter.asked.first();
        // The path is expected in native separators. QVERIFY2 prints the whole text when the
        // prefix does not match.
        QVERIFY2(told.text.startsWith(start + QDir::toNativeSeparators(profile.base + ".cmt")),
                 qPrintable(told.text));
        QCOMPARE(told.title, title);
        QCOMPARE(told.icon, Prompter::Icon::Critical);
        QFile values(profile.base + ".mvs");
        QVERIFY(values.open(QIODevice::ReadOnly));
        // The failure on the comment file left the measurement file byte for byte as it was.
        QCOMPARE(values.readAll(), before);
    }
};

// Runs with a non-GUI application; questions go to the scripted prompter and no widget is shown.
QTEST_GUILESS_MAIN(ProfileSavingTest)
#include "tst_profile_saving.moc"
