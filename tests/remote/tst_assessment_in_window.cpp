/*
 * Tests the assessment columns that the remote window adds to its measurement list, and the dialog
 * and side file behind them. WindowWithAssessment writes an earlier and a current Q12 profile plus
 * a side file of limits and compensation notes before the window opens. It then opens the current
 * profile through the open dialog, and cell and background look rows up by measuring point. The
 * tests cover verdicts, limits, pole deviation, temperature correction, and the change against the
 * previous test. They also cover edits and refusals in the assessment dialog, taking limits over
 * into a new profile, damaged limit lines and CSV export. Dialogs are driven by whenModal handlers
 * set up before the triggering action, and messages are captured by the scripted prompter.
 */
#include "assessment/assessed_list_model.h"
#include "assessment/row_reading.h"
#include "breaker_rows.h"
#include "dialog_helpers.h"
#include "profile/drive_roots.h"
#include "profile/previous_location.h"
#include "profile/profile_files.h"
#include "remote_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

using breaker_rows::breakerRows;
using breaker_rows::fileRow;

// The window fixture plus the on-disk profiles and side file that the assessment reads.
struct WindowWithAssessment : RemoteWindowFixture {
    QTemporaryDir location;

    QString base() { return location.filePath("Q12/Q12 2009 7 3"); }
    // Same folder and object as base, so the model finds it as the previous test;
    // noPreviousTestOfThisObject rewrites it for another object to show the opposite.
    QString previous() { return location.filePath("Q12/Q12 2008 6 30"); }

    // The previous test and today's profile on disk, with limits for today's.
    bool prepare()
    {
        // The Q12 folder has to exist before either profile can be written into it.
        if (!QDir().mkpath(location.filePath("Q12")))
            return false;
        const ProfileHeader header{QStringLiteral("Q12"), QStringLiteral("SF6"), QString()};
        // Both profiles get the same header, and the earlier one gets different row values so the
        // Previous and Change columns have something to compare.
        for (const auto& [path, rows] :
             {std::pair{previous(), breakerRows(0.9, 0.6)}, std::pair{base(), breakerRows(1, 1)}}) {
            if (!profile_files::createProfileFiles(path, header).ok ||
                !profile_files::writeProfileData(path, {QStringLiteral("Prüfung")}, rows).ok)
                return false;
        }
        // Default limit 70 uOhm, and Erde gets its own limit of 0.2 mOhm; every other point uses
        // the default.
        AssessmentSettings settings;
        settings.defaultLimit = ResistanceLimit{70, QStringLiteral("uOhm")};
        settings.limits.insert(QStringLiteral("Erde"), {0.2, QStringLiteral("mOhm")});
        // The instrument did not compensate these rows: they are corrected to 20 °C.
        for (const MeasurementRecord& row : breakerRows(1, 1))
            settings.compensation.insert(row_reading::rowKey(row), false);
        // save returns an error only on failure, so an empty optional means the side file is on
        // disk.
        return !side_file::save(base(), settings).has_value();
    }

    bool openWindow(int language)
    {
        clock.set(QDateTime(QDate(2009, 7, 3), QTime(14, 5)));
        if (!start() || !prepare())
            return false;
        for (int address : {21, 22, 23})
            instrument().setWord(address, 30);
        instrument().setResistance(0.0000452);
        instrument().setTemperature(300);
        instrument().setAlpha(393);
        if (!open(false, language))
            return false;
        quicken();
        return true;
    }
    // Stores the Q12 folder as the last opened location so the open dialog starts there, then
    // types the current profile's name and loads it.
    void openProfile()
    {
        const QString folder = location.filePath("Q12");
        PreviousLocation::storeOpened(context->settings, folder,
                                      drive_roots::driveOf(folder, drive_roots::available()), {});
        whenModal("Frm_Open", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_Filename")->setText("Q12 2009 7 3.mvs");
            ::click(dialog, "But_Laden");
        });
        window->findChild<QAction*>("mnu_openbreaker")->trigger();
    }
    // The list view's model is the assessed model: the profile's own columns followed by the extra
    // assessment columns.
    AssessedListModel& model()
    {
        return *qobject_cast<AssessedListModel*>(control<QTreeView>("Lsv_Measurements")->model());
    }
    // The text of an assessment column in the row of a measuring point.
    QString cell(const QString& point, int extra)
    {
        AssessedListModel& m = model();
        for (int row = 0; row < m.rowCount(); ++row)
            if (m.index(row, 0).data().toString().trimmed() == point)
                return m.index(row, m.firstExtraColumn() + extra).data().toString();
        return QStringLiteral("<no row>");
    }
    // column is absolute, unlike cell's extra index. A missing row and a cell with no colour both
    // give an empty QVariant.
    QVariant background(const QString& point, int column)
    {
        AssessedListModel& m = model();
        for (int row = 0; row < m.rowCount(); ++row)
            if (m.index(row, 0).data().toString().trimmed() == point)
                return m.index(row, column).data(Qt::BackgroundRole);
        return {};
    }
};

} // namespace

class AssessmentInWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listShowsTheAssessment()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        f.openProfile();
        QCOMPARE(f.window->lists().measurementRecords().size(), 19);
        // Nineteen profile columns plus six extra ones. The extras start at column 19, as the 19 +
        // E::Previous headers below assume; Verdict is at 19 and Corrected at 21.
        QCOMPARE(f.model().columnCount(), 19 + 6);
        QCOMPARE(f.model().headerData(19, Qt::Horizontal).toString(), QStringLiteral("Pass/Fail"));
        QCOMPARE(f.model().headerData(21, Qt::Horizontal).toString(), QStringLiteral("R at 20 °C"));
        // The profile's own columns are unchanged.
        QCOMPARE(f.model().index(0, 3).data().toString(), QStringLiteral("43,0 "));

        using E = AssessedListModel::ExtraColumn;
        QCOMPARE(f.cell("Q1 L1", E::Verdict), QStringLiteral("Pass"));
        QCOMPARE(f.cell("Q3 L2", E::Verdict), QStringLiteral("Fail"));
        QCOMPARE(f.cell("Q3 L2", E::Limit), QStringLiteral("70 uOhm"));
        QCOMPARE(f.cell("Erde", E::Limit),
                 QStringLiteral("200.0 uOhm (0.2 mOhm)")); // in the reading's unit first
        QCOMPARE(f.background("Q3 L2", 0), QVariant(AssessedListModel::failColour()));
        QCOMPARE(f.background("Q1 L1", 0), QVariant());
        // 75 / 47 - 1 = 59.6 % above the lowest pole of Q3.
        QCOMPARE(f.cell("Q3 L2", E::Deviation), QStringLiteral("+59.6 % !"));
        QCOMPARE(f.background("Q3 L2", f.model().firstExtraColumn() + E::Deviation),
                 QVariant(AssessedListModel::warningColour()));
        QCOMPARE(f.cell("Q3 L1", E::Deviation), QStringLiteral("+0.0 %"));
        QCOMPARE(f.cell("Erde", E::Deviation), QString());
        // 43.0 uOhm at 28 °C with alpha 0.00393: 41.7 uOhm at 20 °C.
        QCOMPARE(f.cell("Q1 L1", E::Corrected), QStringLiteral("41.7 uOhm"));
        // The previous test is named with its object id and date; its rows have no notes, so
        // the change compares raw values.
        QCOMPARE(f.model().headerData(19 + E::Previous, Qt::Horizontal).toString(),
                 QStringLiteral("Previous (Q12 of 2008-06-30)"));
        QCOMPARE(f.model().headerData(19 + E::Previous, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Previous test: Q12 of 2008-06-30 (Q12 2008 6 30)"));
        QCOMPARE(f.cell("Q1 L1", E::Previous), QStringLiteral("38.7 uOhm"));
        // 43.0 / 38.7 - 1 = +11.1 %, shown without a mark; Q5 L1's +66.7 % carries "!" and the
        // warning colour.
        QCOMPARE(f.cell("Q1 L1", E::Change), QStringLiteral("+11.1 %"));
        QCOMPARE(f.cell("Q5 L1", E::Change), QStringLiteral("+66.7 % !"));
        QCOMPARE(f.background("Q5 L1", f.model().firstExtraColumn() + E::Change),
                 QVariant(AssessedListModel::warningColour()));
        // Opening the profile and its side file raised no message.
        QVERIFY(f.prompter.asked.isEmpty());

        // A run goes on top with its verdict; its compensation (off) is noted beside the
        // profile, so it is corrected too.
        f.click("But_Start");
        // The run adds one row and puts it first, ahead of the nineteen from the file.
        QCOMPARE(f.window->lists().measurementRecords().size(), 20);
        QCOMPARE(f.model().index(0, 0).data().toString(), QStringLiteral("Mp:1 "));
        // The point is looked up as "Mp:1" because cell trims the stored "Mp:1 ".
        QCOMPARE(f.cell("Mp:1", E::Verdict), QStringLiteral("Pass"));
        QCOMPARE(f.cell("Mp:1", E::Corrected), QStringLiteral("43.5 uOhm"));
        QCOMPARE(f.cell("Mp:1", E::Deviation), QString());
        QCOMPARE(f.cell("Mp:1", E::Change), QStringLiteral("not in previous test"));

        // Saved, the profile files hold the nineteen fields only.
        f.window->findChild<QAction*>("Mnu_Save")->trigger();
        QCOMPARE(contentOf(f.base() + ".mvs"),
                 profile_files::encodeMeasurementFile(f.window->lists().measurementRecords()));
    }

    // German window (language 1): the labels and verdicts are the German ones, and the dialog
    // takes decimal commas.
    void dialogEditsTheSideFile()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(1));
        f.openProfile();
        // Kept to prove that saving the dialog touches only the side file.
        const QByteArray mvs = contentOf(f.base() + ".mvs");
        using E = AssessedListModel::ExtraColumn;
        QCOMPARE(f.cell("Q3 L2", E::Verdict), QStringLiteral("Fehler"));
        QCOMPARE(f.model().headerData(19, Qt::Horizontal).toString(), QStringLiteral("OK/Fehler"));
        whenModal("Dlg_Assessment", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_DefaultLimit")->setText("0,08");
            child<QComboBox>(dialog, "Cmb_DefaultUnit")->setCurrentText("mOhm");
            child<QLineEdit>(dialog, "Txt_Balance")->setText("70");
            child<QLineEdit>(dialog, "Txt_Reference")->setText("25,0");
            child<QLineEdit>(dialog, "Txt_MinimumCurrent")->setText("100");
            ::click(dialog, "But_Save");
        });
        f.window->findChild<QAction*>("mnu_Limits")->trigger();
        // Q3 L2's 75 uOhm is now below the new default of 0.08 mOhm (80 uOhm), so it passes.
        QCOMPARE(f.cell("Q3 L2", E::Verdict), QStringLiteral("OK"));
        // The 59.6 % deviation now stays under the new balance threshold of 70, so its warning
        // colour is gone.
        QCOMPARE(f.background("Q3 L2", f.model().firstExtraColumn() + E::Deviation), QVariant());
        QCOMPARE(f.model().headerData(21, Qt::Horizontal).toString(),
                 QStringLiteral("R bei 25 °C"));
        // Read back from disk, so what is checked is what the dialog wrote.
        const side_file::LoadResult saved = side_file::load(f.base());
        QCOMPARE(saved.parsed.settings.defaultLimit, (ResistanceLimit{0.08, "mOhm"}));
        QCOMPARE(saved.parsed.settings.balanceThreshold, 70.0);
        QCOMPARE(saved.parsed.settings.minimumCurrent, std::optional<double>(100));
        // "25,0" typed in the dialog is written with a point and one decimal.
        QVERIFY(contentOf(f.base() + ".limits").contains("\nreference-temperature = 25.0\n"));
        QCOMPARE(saved.parsed.settings.compensation.size(), 19); // the notes are kept
        QCOMPARE(contentOf(f.base() + ".mvs"), mvs);

        // A bad number is refused with its reason and the dialog stays open.
        whenModal("Dlg_Assessment", [&f](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_DefaultLimit")->setText("viel");
            ::click(dialog, "But_Save");
            QVERIFY(dialog.isVisible());
            ::click(dialog, "But_Cancel");
        });
        f.window->findChild<QAction*>("mnu_Limits")->trigger();
        // Exactly one message, for the refused number; the open and the first save raised none.
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY(f.prompter.asked[0].text.contains("viel"));
        // The refused save left the side file with the limit from the previous save.
        QCOMPARE(side_file::load(f.base()).parsed.settings.defaultLimit,
                 (ResistanceLimit{0.08, "mOhm"}));
    }

    // The dialog refuses what the side file would refuse, with the editor's reasons.
    void dialogKeepsTheRules_data()
    {
        // field is the object name of one dialog entry, text is typed into it, and reason is a
        // fragment the refusal message must contain.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("balance -5") << "Txt_Balance"
                                    << "-5"
                                    << "out of range";
        QTest::newRow("change nan") << "Txt_Change"
                                    << "nan"
                                    << "no number";
        QTest::newRow("reference 9999") << "Txt_Reference"
                                        << "9999"
                                        << "out of range";
        QTest::newRow("current 0") << "Txt_MinimumCurrent"
                                   << "0"
                                   << "out of range";
        QTest::newRow("default inf") << "Txt_DefaultLimit"
                                     << "inf"
                                     << "no limit";
    }
    void dialogKeepsTheRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        f.openProfile();
        const QByteArray before = contentOf(f.base() + ".limits");
        whenModal("Dlg_Assessment", [&](QWidget& dialog) {
            child<QLineEdit>(dialog, field.toLatin1())->setText(text);
            ::click(dialog, "But_Save");
            QVERIFY(dialog.isVisible());
            ::click(dialog, "But_Cancel");
        });
        f.window->findChild<QAction*>("mnu_Limits")->trigger();
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY2(f.prompter.asked[0].text.contains(reason), qPrintable(f.prompter.asked[0].text));
        // The side file is byte for byte unchanged after the refusal.
        QCOMPARE(contentOf(f.base() + ".limits"), before);
    }

    // Limits for points without a row, damaged limit lines and points with a phase mark but no
    // partner are listed as such; what the user leaves alone is written back as it was.
    void dialogListsWhatHasNoRow()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        // Adds a "Feeder A" row to the current profile; the lines appended below give one
        // unreadable limit and one limit for q9 l1, which has no row.
        QVERIFY(profile_files::writeProfileData(
                    f.base(), {QStringLiteral("Prüfung")},
                    breakerRows(1, 1) << fileRow(QStringLiteral("Feeder A"), 50.0, 59))
                    .ok);
        QFile file(f.base() + ".limits");
        QVERIFY(file.open(QIODevice::Append));
        // The long decimal checks that a line the user leaves alone is written back verbatim and
        // not re-formatted.
        file.write("limit Q1 L1 = zero\nlimit q9 l1 = 12.3456789012345678 mOhm\n");
        file.close();
        f.openProfile();
        QCOMPARE(f.prompter.asked.size(), 1); // the damaged line, once
        QVERIFY(f.prompter.asked[0].text.contains("'zero' is no limit"));
        QMap<QString, QString> notes;
        whenModal("Dlg_Assessment", [&notes](QWidget& dialog) {
            auto* table = child<QTableWidget>(dialog, "Lsv_Limits");
            for (int row = 0; row < table->rowCount(); ++row)
                notes.insert(table->item(row, 0)->text(), table->item(row, 3)->text());
            ::click(dialog, "But_Save");
        });
        f.window->findChild<QAction*>("mnu_Limits")->trigger();
        QCOMPARE(notes.value("q9 l1"), "no row");
        QCOMPARE(notes.value("Q1 L1"), "line in the file damaged");
        QCOMPARE(notes.value("Feeder A"), "ungrouped");
        // Grouped points with readable limits get no note.
        QCOMPARE(notes.value("Q1 L2"), QString());
        QCOMPARE(notes.value("Erde"), QString());
        const QByteArray saved = contentOf(f.base() + ".limits");
        // Both lines survive the save exactly as appended, the unreadable one included.
        QVERIFY(saved.contains("\nlimit Q1 L1 = zero\n"));
        QVERIFY(saved.contains("\nlimit q9 l1 = 12.3456789012345678 mOhm\n"));
        QCOMPARE(f.prompter.asked.size(), 1); // not said again within the same profile
    }

    // New: a new test of an object tested before starts with that test's limits.
    void newProfileTakesOverTheLimits()
    {
        // Moving the clock on gives the new profile a different name from base(), so base()
        // becomes the earlier test.
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        f.clock.set(QDateTime(QDate(2009, 7, 10), QTime(9, 0)));
        // The location root is stored as last opened, so the folder dialog starts there and Load
        // accepts it.
        PreviousLocation::storeOpened(
            f.context->settings, f.location.path(),
            drive_roots::driveOf(f.location.path(), drive_roots::available()), {});
        whenModal("Frm_NewObject", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_ObjectID")->setText("Q12");
            whenModal("Frm_SelectFolder", [](QWidget& folder) { ::click(folder, "But_Laden"); });
            ::click(dialog, "But_Create");
        });
        f.window->findChild<QAction*>("mnu_newbraker")->trigger();
        const QString created = f.location.filePath("Q12/Q12 2009 7 10");
        QVERIFY(QFile::exists(created + ".mvs"));
        // The object's folder is there already (asked first); then the note.
        QCOMPARE(f.prompter.asked.size(), 2);
        QVERIFY2(f.prompter.asked[1].text.contains("taken over from the previous test") &&
                     f.prompter.asked[1].text.contains(QDir::toNativeSeparators(f.base())),
                 qPrintable(f.prompter.asked[1].text));
        // The default and the Erde limit are copied, but no compensation notes; limitFor("erde")
        // also finds the limit written as "Erde".
        const AssessmentSettings taken = side_file::load(created).parsed.settings;
        QCOMPARE(taken.defaultLimit, (ResistanceLimit{70, "uOhm"}));
        QCOMPARE(taken.limitFor("erde"), (ResistanceLimit{0.2, "mOhm"}));
        QVERIFY(taken.compensation.isEmpty());
        // The window's model already works with the taken-over limits.
        QCOMPARE(f.model().settings().defaultLimit, (ResistanceLimit{70, "uOhm"}));
    }

    void damagedSideFileIsReported()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        QFile file(f.base() + ".limits");
        QVERIFY(file.open(QIODevice::Append));
        file.write("limit Q1 L1 = zero\n");
        file.close();
        f.openProfile();
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY(f.prompter.asked[0].text.contains("'zero' is no limit"));
        // The rest of the file still counts.
        QCOMPARE(f.cell("Q3 L2", AssessedListModel::Verdict), QStringLiteral("Fail"));
        // problems() holds the one damaged line that was reported.
        QCOMPARE(f.model().problems().size(), 1);

        // A point whose own limit line is damaged is unknown, never judged by the default.
        AssessmentSettings settings = f.model().settings();
        // Set on a copy of the model's settings and applied with setSettings, so no file is
        // involved.
        settings.damagedLimits = {"q1 l1 "};
        f.model().setSettings(settings);
        QCOMPARE(f.cell("Q1 L1", AssessedListModel::Verdict),
                 QStringLiteral("Unknown: own limit line unreadable"));
        QCOMPARE(f.cell("Q1 L1", AssessedListModel::Limit), QString());
        // firstExtraColumn with no offset is the Verdict column, which gets the warning colour.
        QCOMPARE(f.background("Q1 L1", f.model().firstExtraColumn()),
                 QVariant(AssessedListModel::warningColour()));
        // The other pole of Q1 is still judged by the default limit.
        QCOMPARE(f.cell("Q1 L2", AssessedListModel::Verdict), QStringLiteral("Pass"));
    }

    void noPreviousTestOfThisObject()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(1));
        // The earlier profile in the folder belongs to another object.
        QVERIFY(profile_files::createProfileFiles(f.previous(), {"Q13", "SF6", ""}).ok);
        f.openProfile();
        using E = AssessedListModel::ExtraColumn;
        // With no earlier test of Q12 in the folder, the Change column and the tooltip say so in
        // German, since language 1 is chosen.
        QVERIFY(!f.model().previousTest());
        QCOMPARE(f.cell("Q1 L1", E::Change), QStringLiteral("keine vorige Prüfung"));
        QCOMPARE(f.cell("Q1 L1", E::Previous), QString());
        QCOMPARE(f.model().headerData(19 + E::Previous, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Keine vorige Prüfung"));
    }

    void exportWritesTheVerdicts()
    {
        WindowWithAssessment f;
        QVERIFY(f.openWindow(2));
        f.openProfile();
        const QString file = f.location.filePath("verdicts");
        // The queued name answers the save-file question; ".csv" is added to it.
        f.prompter.fileNames.enqueue(file);
        f.window->findChild<QAction*>("mnu_ExportAssessment")->trigger();
        const QList<QByteArray> lines = contentOf(file + ".csv").split('\n');
        // Header, nineteen rows and the empty piece after the final newline.
        QCOMPARE(lines.size(), 1 + 19 + 1);
        QVERIFY(lines[0].startsWith("Point;Date;Time;Value;Unit;Limit;Verdict;Reason;"));
        // The row carries the point, date, time, value, unit, limit and verdict, then corrected
        // value, pole group, deviation, previous value and change, and "raw" as the way the change
        // was compared.
        QVERIFY2(lines[1].startsWith("Q1 L1;01.07.09;10:00;43,0;uOhm;70 uOhm;Pass;;41.7 uOhm;"
                                     "Q1 *;+0.0 %;38.7 uOhm;+11.1 %;raw"),
                 lines[1].constData());
        QVERIFY(f.prompter.asked.isEmpty());
    }
};

// Needs a full application because the window and its dialogs are real widgets.
QTEST_MAIN(AssessmentInWindowTest)
#include "tst_assessment_in_window.moc"
