/*
 * Unit tests for ProfileLists, which keeps a comment list and a measurement list as item models.
 * The tests cover loading a profile, inserting rows, clicks, double-click editing through editor
 * callbacks, deletion through a scripted prompter, and the dataChanged flag. Each test builds a
 * Lists fixture whose model testers watch both models, so every row insertion and removal must be
 * signalled in a form QAbstractItemModelTester accepts. Row numbers passed to the click,
 * double-click and key methods are one-based: with one loaded line "A", row 2 is the empty
 * trailing row. Expectations compare the text a view would show, read back column by column.
 */
#include "platform/language.h"
#include "profile/measuring_points.h"
#include "profile/profile_lists.h"
#include "scripted_prompter.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fills every field with "<point>/f<index>" so each field is told apart, e.g. record("Mp:1")
// carries "Mp:1/f18" in the field the measurement editor later offers as the comment.
MeasurementRecord record(const QString& measuringPoint)
{
    MeasurementRecord row;
    for (int field = 0; field < RecordFieldCount; ++field)
        row.fields[std::size_t(field)] = measuringPoint + QStringLiteral("/f%1").arg(field);
    // Set after the loop so the measuring-point field holds the bare point name instead of its
    // generated text.
    row[RecordField::MeasPnt] = measuringPoint;
    return row;
}

// Lists under a model tester, so every insertion and removal must be announced correctly.
struct Lists {
    // German is the default; deletionAsksFirst passes other language codes to check the prompt
    // texts.
    explicit Lists(int language = language::German) : lists(language) {}
    ProfileLists lists;
    // Declared after lists, so member order constructs the testers once the models exist; with
    // QtTest reporting, a malformed model signal fails the running test.
    QAbstractItemModelTester measurementTester{
        lists.measurementModel(), QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester commentTester{lists.commentModel(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Delete prompts take their answers from this queue in order and record each message in asked,
    // so a test can check both the question and that only one was put.
    ScriptedPrompter prompter;

    // What the comment list shows: "number:text" per row.
    QStringList comments() const
    {
        QStringList shown;
        // The model accessors are used on a non-const ProfileLists, so this const helper casts
        // away const to read rows.
        QAbstractItemModel* model = const_cast<ProfileLists&>(lists).commentModel();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 0).data().toString() + u':' +
                         model->index(row, 1).data().toString());
        return shown;
    }
    // The measuring points the measurement list shows, top first.
    QStringList measuringPoints() const
    {
        QStringList shown;
        QAbstractItemModel* model = const_cast<ProfileLists&>(lists).measurementModel();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 0).data().toString());
        return shown;
    }
    // Builds measurements named Mp:1 to Mp:n in file order and loads them with the comment lines;
    // e.g. measurements = 3 shows Mp:1, Mp:2, Mp:3 from top to bottom.
    void openProfile(const QStringList& lines, int measurements = 0)
    {
        QList<MeasurementRecord> rows;
        for (int i = 1; i <= measurements; ++i)
            rows.append(record(QStringLiteral("Mp:%1").arg(i)));
        lists.loadProfile(lines, rows);
    }
};

} // namespace

class ProfileListsTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh object shows no rows yet already counts one comment and numbers the next measurement
    // 1.
    void startsEmptyWithOneCountedComment()
    {
        Lists t;
        QCOMPARE(t.lists.commentCount(), 1);
        QCOMPARE(t.lists.nextMeasurementIndex(), 1);
        QVERIFY(!t.lists.dataChanged());
        QVERIFY(t.comments().isEmpty());
        QVERIFY(t.lists.commentLines().isEmpty());
    }

    // Inserting puts the newest row on top, and nextMeasurementIndex is the row count plus one,
    // here 2 + 1 = 3.
    void insertsNewestOnTopAndMarksChanged()
    {
        Lists t;
        // The spy counts only transitions of the flag: the second insert leaves it set and emits
        // nothing.
        QSignalSpy changed(&t.lists, &ProfileLists::dataChangedChanged);
        t.lists.insertMeasurement(record("Mp:1"));
        t.lists.insertMeasurement(record("Mp:2"));
        QCOMPARE(t.measuringPoints(), (QStringList{"Mp:2", "Mp:1"}));
        QCOMPARE(t.lists.nextMeasurementIndex(), 3);
        QCOMPARE(t.lists.measurementRecords().first().toStringList(),
                 record("Mp:2").toStringList());
        QVERIFY(t.lists.dataChanged());
        QCOMPARE(changed.count(), 1); // only the change from saved to changed is announced
        t.lists.markSaved();
        QVERIFY(!t.lists.dataChanged());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toBool(), false);
    }

    // Loading appends one empty trailing row numbered one past the file's lines; commentCount
    // equals the rows shown, and an empty file still gives a single "1:" row.
    void loadsProfileInFileOrderWithTrailingRow_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("new profile: one empty line") << QStringList{""} << QStringList{"1:", "2:"};
        QTest::newRow("a comment and an empty one")
            << QStringList{"A", ""} << QStringList{"1:A", "2:", "3:"};
        QTest::newRow("empty file") << QStringList{} << QStringList{"1:"};
    }
    void loadsProfileInFileOrderWithTrailingRow()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, shown);
        Lists t;
        t.openProfile(lines, 3);
        QCOMPARE(t.comments(), shown);
        QCOMPARE(t.lists.commentCount(), int(shown.size()));
        // commentLines gives back exactly the loaded lines, without the trailing row.
        QCOMPARE(t.lists.commentLines(), lines);
        // Loaded measurements keep file order, unlike inserts, which go on top.
        QCOMPARE(t.measuringPoints(), (QStringList{"Mp:1", "Mp:2", "Mp:3"}));
        QCOMPARE(t.lists.nextMeasurementIndex(), 4);
        QVERIFY(!t.lists.dataChanged());
    }

    // Loading replaces both lists but does not reset the flag set by the earlier insert.
    void loadingReplacesWhatWasShownAndKeepsDataChanged()
    {
        Lists t;
        t.openProfile({"old"}, 2);
        t.lists.insertMeasurement(record("Mp:9"));
        t.openProfile({"new"}, 1);
        QCOMPARE(t.comments(), (QStringList{"1:new", "2:"}));
        QCOMPARE(t.measuringPoints(), QStringList{"Mp:1"});
        QVERIFY(t.lists.dataChanged()); // deciding about the old data is the caller's business
    }

    // Unlike a fresh object, clear leaves even the trailing row out and sets commentCount to 0.
    void clearLeavesNoRows()
    {
        Lists t;
        t.openProfile({"A", "B"}, 2);
        t.lists.clear();
        QVERIFY(t.comments().isEmpty());
        QVERIFY(t.measuringPoints().isEmpty());
        QCOMPARE(t.lists.commentCount(), 0);
        QCOMPARE(t.lists.nextMeasurementIndex(), 1);
        QVERIFY(t.lists.commentLines().isEmpty());
    }

    // Without a profile a click adds no rows; clicking a comment line only selects it; clicking
    // the trailing row appends a new empty row, and with rows {2, 1} the trailing row ends up
    // selected.
    void clickOnComments_data()
    {
        QTest::addColumn<bool>("profileOpen");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("commentCount");
        QTest::addColumn<int>("selectedComment");
        QTest::newRow("no profile, nothing selected")
            << false << QList<int>{} << QStringList{} << 1 << 0;
        QTest::newRow("no profile, a row that is not there")
            << false << QList<int>{1} << QStringList{} << 1 << 0;
        QTest::newRow("a comment line")
            << true << QList<int>{1} << QStringList{"1:A", "2:"} << 2 << 1;
        QTest::newRow("the trailing row adds one below it")
            << true << QList<int>{2} << QStringList{"1:A", "2:", "3:"} << 3 << 2;
        QTest::newRow("both, the trailing row last")
            << true << QList<int>{2, 1} << QStringList{"1:A", "2:", "3:"} << 3 << 2;
    }
    void clickOnComments()
    {
        QFETCH(bool, profileOpen);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, shown);
        QFETCH(int, commentCount);
        QFETCH(int, selectedComment);
        Lists t;
        if (profileOpen)
            t.openProfile({"A"});
        t.lists.commentClicked(selected);
        QCOMPARE(t.comments(), shown);
        QCOMPARE(t.lists.commentCount(), commentCount);
        QCOMPARE(t.lists.selectedComment(), selectedComment);
        QVERIFY(t.lists.dataChanged()); // a click always counts as a change
    }

    // Whether a click has already added the next row or not, editing the trailing row ends with
    // exactly one new trailing row below the edited one.
    void editingTheTrailingRowStoresTextAndAddsOneRow_data()
    {
        QTest::addColumn<bool>("clickFirst");
        QTest::newRow("double-click alone") << false;
        QTest::newRow("click, then double-click") << true;
    }
    void editingTheTrailingRowStoresTextAndAddsOneRow()
    {
        QFETCH(bool, clickFirst);
        Lists t;
        t.openProfile({"A"});
        // Saved first, so the final flag check proves the edit itself set it.
        t.lists.markSaved();
        if (clickFirst)
            t.lists.commentClicked({2});
        QStringList offered;
        t.lists.commentDoubleClicked({2}, [&](QString& text) {
            offered.append(text);
            text = QStringLiteral("Contacts cleaned");
            return true;
        });
        // The trailing row offers empty text to the editor.
        QCOMPARE(offered, QStringList{""});
        QCOMPARE(t.comments(), (QStringList{"1:A", "2:Contacts cleaned", "3:"}));
        QCOMPARE(t.lists.commentCount(), 3);
        QCOMPARE(t.lists.selectedComment(), 2);
        QCOMPARE(t.lists.commentLines(), (QStringList{"A", "Contacts cleaned"}));
        QVERIFY(t.lists.dataChanged());
    }

    // Selected rows are edited in ascending order (A before C) whatever order they were given in,
    // and the selection ends on row 3.
    void editsEverySelectedComment()
    {
        Lists t;
        t.openProfile({"A", "B", "C"});
        QStringList offered;
        t.lists.commentDoubleClicked({3, 1}, [&](QString& text) {
            offered.append(text);
            text += u'!';
            return true;
        });
        QCOMPARE(offered, (QStringList{"A", "C"}));
        QCOMPARE(t.comments(), (QStringList{"1:A!", "2:B", "3:C!", "4:"}));
        QCOMPARE(t.lists.selectedComment(), 3);
    }

    // An editor returning false discards whatever it wrote into its arguments, and a cancelled
    // edit of the trailing row adds no row; the double-clicks still move the selection without
    // setting the changed flag.
    void cancelledEditorsChangeNothing()
    {
        Lists t;
        t.openProfile({"A"}, 2);
        const auto cancelComment = [](QString& text) {
            text = QStringLiteral("typed, then cancelled");
            return false;
        };
        t.lists.commentDoubleClicked({1}, cancelComment);
        t.lists.commentDoubleClicked({2}, cancelComment);
        t.lists.measurementDoubleClicked({2}, [](QString& point, QString& comment) {
            point = QStringLiteral("X");
            comment = QStringLiteral("Y");
            return false;
        });
        QCOMPARE(t.comments(), (QStringList{"1:A", "2:"}));
        QCOMPARE(t.lists.measurementRecords()[1].toStringList(), record("Mp:2").toStringList());
        QCOMPARE(t.lists.selectedComment(), 2);
        QCOMPARE(t.lists.selectedMeasurement(), 2);
        QVERIFY(!t.lists.dataChanged());
    }

    // No editor opens for a comment double-click before any profile is loaded, nor for measurement
    // row 2 when only one row exists.
    void doubleClickWithoutRowsOpensNoEditor()
    {
        Lists t;
        int opened = 0;
        // The comma operator counts the call and still returns true.
        t.lists.commentDoubleClicked({1}, [&](QString&) { return ++opened, true; });
        t.openProfile({"A"}, 1);
        t.lists.measurementDoubleClicked({2}, [&](QString&, QString&) { return ++opened, true; });
        QCOMPARE(opened, 0);
        QVERIFY(!t.lists.dataChanged());
    }

    // Point and comment of each selected row are offered in ascending row order and replaced,
    // while unselected row 2 keeps all its fields.
    void editsMeasuringPointAndCommentOfEverySelectedRow()
    {
        Lists t;
        t.openProfile({}, 3);
        QStringList offered;
        t.lists.measurementDoubleClicked({3, 1}, [&](QString& point, QString& comment) {
            offered.append(point + u'|' + comment);
            point = QStringLiteral("Pole L1");
            comment = QStringLiteral("after service");
            return true;
        });
        QCOMPARE(offered, (QStringList{"Mp:1|Mp:1/f18", "Mp:3|Mp:3/f18"}));
        MeasurementRecord expected = record("Mp:3");
        expected[RecordField::MeasPnt] = QStringLiteral("Pole L1");
        expected[RecordField::Comment] = QStringLiteral("after service");
        // measurementRecords is indexed from zero in shown order, so index 2 is row 3.
        QCOMPARE(t.lists.measurementRecords()[2].toStringList(), expected.toStringList());
        QCOMPARE(t.lists.measurementRecords()[1].toStringList(), record("Mp:2").toStringList());
        QCOMPARE(t.measuringPoints(), (QStringList{"Pole L1", "Mp:2", "Pole L1"}));
        QCOMPARE(t.lists.selectedMeasurement(), 3);
        QVERIFY(t.lists.dataChanged());
    }

    // Deleting row 2 keeps numbers 1 and 3 on the remaining rows; commentCount drops to 3 while
    // the trailing row still shows 4.
    void deletedCommentKeepsTheOtherNumbers()
    {
        Lists t;
        t.openProfile({"one", "two", "three"});
        t.lists.commentKeyPressed(Qt::Key_Delete, {2}, t.prompter);
        QCOMPARE(t.comments(), (QStringList{"1:one", "3:three", "4:"}));
        QCOMPARE(t.lists.commentCount(), 3);
        QCOMPARE(t.lists.commentLines(), (QStringList{"one", "three"}));
        QVERIFY(t.lists.dataChanged()); // a deletion nobody can save would be lost silently
        // The next row gets CommentCount + 1, a number already shown.
        t.lists.commentClicked({3});
        QCOMPARE(t.comments(), (QStringList{"1:one", "3:three", "4:", "4:"}));
    }

    // For both lists and language codes 1, 2 and 4 the Delete key asks the same question in that
    // language, with Yes and No buttons and No as the default; only a Yes answer deletes.
    void deletionAsksFirst_data()
    {
        QTest::addColumn<bool>("measurementList");
        QTest::addColumn<int>("language");
        QTest::addColumn<Prompter::Answer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("deleted");
        const QString german = QStringLiteral("Diesen Eintrag wirklich löschen?");
        const QString english = QStringLiteral("Confirm, delete this item?");
        const QString germanTitle = QStringLiteral("Eintrag löschen?");
        const QString englishTitle = QStringLiteral("Delete item?");
        for (bool measurements : {false, true}) {
            const char* list = measurements ? "measurement" : "comment";
            QTest::addRow("%s, German, yes", list)
                << measurements << 1 << Prompter::Answer::Yes << german << germanTitle << true;
            QTest::addRow("%s, English, no", list)
                << measurements << 2 << Prompter::Answer::No << english << englishTitle << false;
            QTest::addRow("%s, Italian", list) << measurements << 4 << Prompter::Answer::Yes
                                               << QStringLiteral("Eliminare davvero questa voce?")
                                               << QStringLiteral("Eliminare la voce?") << true;
        }
    }
    void deletionAsksFirst()
    {
        QFETCH(bool, measurementList);
        QFETCH(int, language);
        QFETCH(Prompter::Answer, answer);
        QFETCH(QString, question);
        QFETCH(QString, title);
        QFETCH(bool, deleted);
        Lists t(language);
        t.openProfile({"one", "two"}, 2);
        // One answer is queued, and the expected asked list holds exactly one message.
        t.prompter.answers.enqueue(answer);
        // Several rows selected: only the first one goes.
        if (measurementList)
            t.lists.measurementKeyPressed(Qt::Key_Delete, {2, 1}, t.prompter);
        else
            t.lists.commentKeyPressed(Qt::Key_Delete, {2, 1}, t.prompter);

        // No is the default button: a stray Enter deletes nothing.
        QCOMPARE(t.prompter.asked,
                 (QList<Prompter::Message>{{question, title, Prompter::Buttons::YesNo,
                                            Prompter::Icon::None, Prompter::Answer::No}}));
        // With rows {2, 1}, row 1 is the one removed: Mp:1 or "one" goes although 2 was listed
        // first.
        QCOMPARE(t.measuringPoints(),
                 (measurementList && deleted ? QStringList{"Mp:2"} : QStringList{"Mp:1", "Mp:2"}));
        // Removing a measurement lowers nextMeasurementIndex from 3 to 2.
        QCOMPARE(t.lists.nextMeasurementIndex(), measurementList && deleted ? 2 : 3);
        QCOMPARE(t.comments(), (!measurementList && deleted ? QStringList{"2:two", "3:"}
                                                            : QStringList{"1:one", "2:two", "3:"}));
        QCOMPARE(t.lists.commentCount(), !measurementList && deleted ? 2 : 3);
        QCOMPARE(t.lists.dataChanged(), deleted);
    }

    // The next number is one above the highest "Mp:" name made of digits and optional trailing
    // blanks; e.g. Mp:1, Mp:9, Mp:4 give 10. Other prefixes, leading blanks, lower case, signs,
    // text after the digits, an empty number and values past the int range are ignored; at the int
    // maximum itself the expected result is that same maximum.
    void nextPointNumberIsAboveTheHighestAutomaticName_data()
    {
        QTest::addColumn<QStringList>("points"); // top first, as the list shows them
        QTest::addColumn<int>("next");
        QTest::newRow("empty list") << QStringList{} << 1;
        QTest::newRow("as measured") << QStringList{"Mp:2 ", "Mp:1 "} << 3;
        QTest::newRow("Mp:5 deleted, Mp:6 still there")
            << QStringList{"Mp:6 ", "Mp:4 ", "Mp:3 ", "Mp:2 ", "Mp:1 "} << 7;
        QTest::newRow("read back from the file, padded") << QStringList{"Mp:12     "} << 13;
        QTest::newRow("order does not matter") << QStringList{"Mp:1 ", "Mp:9 ", "Mp:4 "} << 10;
        QTest::newRow("readout rows do not count") << QStringList{"Mpi:57 ", "Mp:1 "} << 2;
        QTest::newRow("names the user gave do not count")
            << QStringList{"Trafo A", "Mp:30a", " Mp:40", "mp:50", "Mp:", "Mp:-6", "Mp:7 b"} << 1;
        QTest::newRow("beyond the number range") << QStringList{"Mp:99999999999"} << 1;
        QTest::newRow("top of the number range") << QStringList{"Mp:2147483647"} << 2147483647;
    }
    void nextPointNumberIsAboveTheHighestAutomaticName()
    {
        QFETCH(QStringList, points);
        QFETCH(int, next);
        QList<MeasurementRecord> rows;
        for (const QString& point : points)
            rows.append(record(point));
        QCOMPARE(nextMeasuringPointNumber(rows), next);
        Lists t;
        t.lists.loadProfile({}, rows);
        // After loading, nextPointNumber matches the free function while nextMeasurementIndex
        // still counts rows.
        QCOMPARE(t.lists.nextPointNumber(), next);
        // The row count stays what the save and delete loops use.
        QCOMPARE(t.lists.nextMeasurementIndex(), points.size() + 1);
    }

    // Deleting Mp:5 of six rows drops the index to 6, but the point number stays 7 because Mp:6 is
    // still shown, so no new point gets a name already in use.
    void deletingARowNeverRepeatsAName()
    {
        Lists t;
        t.openProfile({}, 6); // Mp:1 … Mp:6 in file order
        t.prompter.answers.enqueue(Prompter::Answer::Yes);
        t.lists.measurementKeyPressed(Qt::Key_Delete, {5}, t.prompter);
        QCOMPARE(t.measuringPoints(), (QStringList{"Mp:1", "Mp:2", "Mp:3", "Mp:4", "Mp:6"}));
        QCOMPARE(t.lists.nextMeasurementIndex(), 6);
        QCOMPARE(t.lists.nextPointNumber(), 7);
    }

    // Only Delete with a selected row inside the list asks; an empty selection, row 7 past the
    // end, Enter and Backspace ask nothing and change nothing.
    void keysThatDeleteNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("Delete, nothing selected") << int(Qt::Key_Delete) << QList<int>{};
        QTest::newRow("Delete, a row past the end") << int(Qt::Key_Delete) << QList<int>{7};
        QTest::newRow("Enter") << int(Qt::Key_Return) << QList<int>{1};
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QList<int>{1};
    }
    void keysThatDeleteNothing()
    {
        QFETCH(int, key);
        QFETCH(QList<int>, selected);
        Lists t;
        t.openProfile({"one"}, 1);
        t.lists.commentKeyPressed(key, selected, t.prompter);
        t.lists.measurementKeyPressed(key, selected, t.prompter);
        QVERIFY(t.prompter.asked.isEmpty());
        QCOMPARE(t.comments(), (QStringList{"1:one", "2:"}));
        QCOMPARE(t.measuringPoints(), QStringList{"Mp:1"});
        QVERIFY(!t.lists.dataChanged());
    }

    void trailingCommentRowStaysForTyping()
    {
        // Were the empty row deleted, "two" would take its place and be left out of the file.
        Lists t;
        t.openProfile({"one", "two"});
        // Delete on the trailing row neither asks nor removes it.
        t.lists.commentKeyPressed(Qt::Key_Delete, {3}, t.prompter);
        QVERIFY(t.prompter.asked.isEmpty());
        QCOMPARE(t.comments(), (QStringList{"1:one", "2:two", "3:"}));
        QCOMPARE(t.lists.commentLines(), (QStringList{"one", "two"}));
    }

    // selectedRowNumbers turns the selected zero-based rows 3, 0, 1 into sorted one-based numbers
    // 1, 2, 4; a null selection model gives an empty list.
    void readsSelectedRowsFromTheSelection()
    {
        Lists t;
        t.openProfile({}, 5);
        QItemSelectionModel selection(t.lists.measurementModel());
        const auto selectRow = [&](int row) {
            selection.select(t.lists.measurementModel()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        selectRow(3);
        selectRow(0);
        selectRow(1);
        QCOMPARE(selectedRowNumbers(&selection), (QList<int>{1, 2, 4}));
        QVERIFY(selectedRowNumbers(nullptr).isEmpty());
    }
};

// The tests use only models and no widgets, so no GUI application is created.
QTEST_GUILESS_MAIN(ProfileListsTest)
#include "tst_profile_lists.moc"
