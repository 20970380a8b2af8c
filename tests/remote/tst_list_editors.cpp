// The dialogs that edit list rows, and the list views with their columns.
#include "common/twips.h"
#include "platform/language.h"
#include "profile/profile_lists.h"
#include "remote/comment_edit_dialog.h"
#include "remote/list_view_setup.h"
#include "remote/measurement_edit_dialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// Main window position handed to every dialog; opensBelowMainWindowWithTextSelected expects the
// dialog 600 twips to the right of it and 600 below.
constexpr QPoint MainOrigin{1440, 2880}; // twips

// Acts on the next modal dialog as soon as it is shown, and notes which one that was. A dialog
// other than the expected one is cancelled so that a failing test ends instead of hanging.
class ModalDriver {
public:
    // Must be called before the call that opens the modal dialog: that call does not return until
    // the dialog ends, so the zero timer first fires inside the dialog's own event loop. The
    // lambda captures this, so the driver has to outlive that call.
    void whenShown(const QString& objectName, std::function<void(QDialog&)> action)
    {
        expected_ = objectName;
        action_ = std::move(action);
        QTimer::singleShot(0, [this] { poll(); });
    }
    // objectName of the modal dialog that was found; it stays empty if none appeared.
    QString seen;

private:
    // Re-arms itself every 10 ms until a modal dialog is active, then acts once and stops polling.
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [this] { poll(); });
            return;
        }
        seen = dialog->objectName();
        // Rejecting an unexpected dialog ends its event loop, so the test fails on the result and
        // on seen instead of waiting for input.
        if (seen == expected_)
            action_(*dialog);
        else
            dialog->reject();
    }
    QString expected_;
    std::function<void(QDialog&)> action_;
};

// findChild returns null when no line edit carries the name.
QLineEdit* field(QDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(name);
}

// Returns the text <missing> for an absent button, so the list comparison reports it instead of
// dereferencing null.
QString buttonText(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    return button ? button->text() : QStringLiteral("<missing>");
}

QString labelText(QDialog& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing>");
}

// How a person ends the dialog.
enum class Ending {
    ClickSave,
    ClickCancel,
    EnterInFirstField,
    EnterInLastField,
    EnterOnCancel,
    Esc
};

// Carries out one ending on a shown dialog; firstField and lastField name line edits and are used
// only by the Enter and Esc endings.
void end(QDialog& dialog, Ending ending, const char* firstField, const char* lastField)
{
    switch (ending) {
    case Ending::ClickSave:
        QTest::mouseClick(dialog.findChild<QPushButton*>("But_Save"), Qt::LeftButton);
        break;
    case Ending::ClickCancel:
        QTest::mouseClick(dialog.findChild<QPushButton*>("But_Cancel"), Qt::LeftButton);
        break;
    case Ending::EnterInFirstField:
        QTest::keyClick(field(dialog, firstField), Qt::Key_Return);
        break;
    // Key_Enter is the keypad key while the first-field case uses Key_Return, so both keys are
    // covered.
    case Ending::EnterInLastField: QTest::keyClick(field(dialog, lastField), Qt::Key_Enter); break;
    // This ending's row expects a save, so Return must not act as a click on the focused Cancel
    // button.
    case Ending::EnterOnCancel: {
        auto* cancel = dialog.findChild<QPushButton*>("But_Cancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        break;
    }
    case Ending::Esc: QTest::keyClick(field(dialog, firstField), Qt::Key_Escape); break;
    }
    if (dialog.isVisible())
        dialog.reject(); // the ending did nothing: fail on the result, do not hang
}

// Shared by both editors' data functions, so every ending is checked on both dialogs; the three
// Enter paths and Save must keep the edit, while Cancel and Esc must drop it.
void addEndings()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("saved");
    QTest::newRow("But_Save") << Ending::ClickSave << true;
    QTest::newRow("Enter in the first field") << Ending::EnterInFirstField << true;
    QTest::newRow("Enter in the last field") << Ending::EnterInLastField << true;
    QTest::newRow("Enter while Cancel has the focus") << Ending::EnterOnCancel << true;
    QTest::newRow("But_Cancel") << Ending::ClickCancel << false;
    QTest::newRow("Esc") << Ending::Esc << false;
}

// Reads the display text of each horizontal header section, from left to right.
QStringList headers(QAbstractItemModel* model)
{
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal).toString());
    return titles;
}

} // namespace

class ListEditorsTest : public QObject {
    Q_OBJECT
private slots:
    // Language codes 1 to 3 give German, English and French in these rows.
    void commentEditorTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << 1
                                << QStringList{"Kommentarzeile ändern ...", "&Speichern",
                                               "&Abbrechen"};
        QTest::newRow("English") << 2 << QStringList{"Edit comment line ...", "&Save", "&Cancel"};
        QTest::newRow("French") << 3
                                << QStringList{"Modifier la ligne de commentaire ...",
                                               "&Enregistrer", "&Annuler"};
    }
    // A fresh dialog with empty text; only the title and the two button captions are compared,
    // with their mnemonics.
    void commentEditorTexts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        CommentEditDialog dialog(QString(), language, MainOrigin);
        QCOMPARE(dialog.objectName(), QStringLiteral("Frm_CommentEdit"));
        QCOMPARE((QStringList{dialog.windowTitle(), buttonText(dialog, "But_Save"),
                              buttonText(dialog, "But_Cancel")}),
                 texts);
    }

    void measurementEditorTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << 1
                                << QStringList{"Messresultat dokumentieren ...",
                                               "Messpunkt:", "Kommentar zur Messung:", "&Speichern",
                                               "&Abbrechen"};
        const QStringList english{"Document measurement result ...",
                                  "Measurement point:", "Measurement comment:", "&Save", "&Cancel"};
        QTest::newRow("English") << 2 << english;
        // Code 4 gives the Italian texts.
        QTest::newRow("Italian") << 4
                                 << QStringList{"Documentazione del risultato di misura ...",
                                                "Punto di misura:", "Commento alla misura:",
                                                "&Salva", "&Annulla"};
    }
    void measurementEditorTexts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // Label1 and Label2 are the captions of the measuring point field and of the comment
        // field.
        MeasurementEditDialog dialog(QString(), QString(), language, MainOrigin);
        QCOMPARE(dialog.objectName(), QStringLiteral("Frm_MeasurementEdit"));
        QCOMPARE((QStringList{dialog.windowTitle(), labelText(dialog, "Label1"),
                              labelText(dialog, "Label2"), buttonText(dialog, "But_Save"),
                              buttonText(dialog, "But_Cancel")}),
                 texts);
    }

    // Checks where edit places the dialog, and that the measuring point starts fully selected with
    // the caret at 0, so typing replaces it.
    void opensBelowMainWindowWithTextSelected()
    {
        ModalDriver driver;
        QPoint position;
        int caret = -1;
        QString selected;
        driver.whenShown("Frm_MeasurementEdit", [&](QDialog& dialog) {
            position = dialog.pos();
            QLineEdit* measuringPoint = field(dialog, "Txt_MP");
            caret = measuringPoint->cursorPosition();
            selected = measuringPoint->selectedText();
            dialog.reject();
        });
        QString point = QStringLiteral("Mp:12 ");
        QString comment;
        // The action rejects the dialog, so edit returns false.
        QVERIFY(!MeasurementEditDialog::edit(point, comment, 2, MainOrigin, nullptr));
        QCOMPARE(driver.seen, QStringLiteral("Frm_MeasurementEdit"));
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // The expected position is MainOrigin plus 600 twips on each axis (1440 + 600 = 2040, 2880
        // + 600 = 3480), converted at the primary screen's logical DPI.
        QCOMPARE(position, QPoint(twipsToPixels(2040, dpi), twipsToPixels(3480, dpi)));
        QCOMPARE(caret, 0);
        // The trailing space stays in the selection: the text is taken exactly as passed in.
        QCOMPARE(selected, QStringLiteral("Mp:12 "));
    }

    void measurementEditorEndings_data() { addEndings(); }
    // Every ending follows the same edits, so only the ending decides whether the point and the
    // comment are written back.
    void measurementEditorEndings()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, saved);
        ModalDriver driver;
        driver.whenShown("Frm_MeasurementEdit", [&](QDialog& dialog) {
            // Typing replaces the selected old text.
            QTest::keyClicks(field(dialog, "Txt_MP"), "Pole L2");
            // setText replaces the comment without typing, so only the measuring point relies on
            // the initial selection.
            field(dialog, "Txt_Commentline")->setText(QStringLiteral("re-measured"));
            end(dialog, ending, "Txt_MP", "Txt_Commentline");
        });
        QString point = QStringLiteral("Mp:3 ");
        QString comment = QStringLiteral("first");
        QCOMPARE(MeasurementEditDialog::edit(point, comment, 1, MainOrigin, nullptr), saved);
        QCOMPARE(driver.seen, QStringLiteral("Frm_MeasurementEdit"));
        // Cancel and Esc must leave both strings exactly as they were passed, trailing space
        // included.
        QCOMPARE(point, saved ? QStringLiteral("Pole L2") : QStringLiteral("Mp:3 "));
        QCOMPARE(comment, saved ? QStringLiteral("re-measured") : QStringLiteral("first"));
    }

    void commentEditorEndings_data() { addEndings(); }
    // The comment editor has one field, so it serves as both the first and the last field for the
    // Enter and Esc endings.
    void commentEditorEndings()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, saved);
        ModalDriver driver;
        driver.whenShown("Frm_CommentEdit", [&](QDialog& dialog) {
            QTest::keyClicks(field(dialog, "Txt_Commentline"), "new line");
            end(dialog, ending, "Txt_Commentline", "Txt_Commentline");
        });
        QString text = QStringLiteral("old line");
        QCOMPARE(CommentEditDialog::edit(text, 1, MainOrigin, nullptr), saved);
        QCOMPARE(driver.seen, QStringLiteral("Frm_CommentEdit"));
        // The result is new line rather than old line with text appended, so the old text starts
        // selected in this editor too.
        QCOMPARE(text, saved ? QStringLiteral("new line") : QStringLiteral("old line"));
    }

    // Measuring point fields stop at 10 characters, comment fields at 45 in either dialog.
    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<bool>("commentDialog");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("limit");
        QTest::newRow("measuring point") << false << "Txt_MP" << 10;
        QTest::newRow("measurement comment") << false << "Txt_Commentline" << 45;
        QTest::newRow("comment line") << true << "Txt_Commentline" << 45;
    }
    void typingStopsAtTheLimit()
    {
        QFETCH(bool, commentDialog);
        QFETCH(QString, fieldName);
        QFETCH(int, limit);
        std::unique_ptr<QDialog> dialog;
        if (commentDialog)
            dialog = std::make_unique<CommentEditDialog>(QString(), 1, MainOrigin);
        else
            dialog = std::make_unique<MeasurementEditDialog>(QString(), QString(), 1, MainOrigin);
        QLineEdit* edit = dialog->findChild<QLineEdit*>(fieldName);
        QVERIFY(edit);
        // Fifty digits cut to two past the limit, for example 12 characters for a limit of 10, of
        // which only the first 10 may remain.
        const QString typed = QStringLiteral("1234567890").repeated(5).left(limit + 2);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed.left(limit));
    }

    // The profile files are ISO 8859-1: Save is refused, with a line naming the characters,
    // while a field holds one they cannot hold.
    void refusesCharactersTheFilesCannotHold_data()
    {
        // commentDialog picks the editor; the comment editor uses only the comment column.
        QTest::addColumn<bool>("commentDialog");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("measuringPoint"); // Txt_MP of the measurement editor
        QTest::addColumn<QString>("comment");        // Txt_Commentline of either editor
        QTest::addColumn<QString>("refusal");        // empty: saved at once
        QTest::addColumn<QString>("selected");       // the first character marked
        const QString german = QString::fromUtf8(
            "Diese Zeichen können in den Profildateien nicht gespeichert werden: ");
        const QString english = "These characters cannot be stored in the profile files: ";
        QTest::newRow("comment line, German")
            << true << 1 << "" << QString::fromUtf8("Preis 5 €") << german + QString::fromUtf8("€")
            << QString::fromUtf8("€");
        QTest::newRow("measuring point, English")
            << false << 2 << QString::fromUtf8("Mp✓1") << "" << english + QString::fromUtf8("✓")
            << QString::fromUtf8("✓");
        // € appears in both fields but is named once, and the emoji is named as one character
        // although it takes two UTF-16 units; the selection shows €, the first refused character.
        QTest::newRow("both fields, each character once")
            << false << 2 << QString::fromUtf8("€1") << QString::fromUtf8("€ and 😀")
            << english + QString::fromUtf8("€ 😀") << QString::fromUtf8("€");
        // A control character is named by its code point, U+0007, instead of being printed.
        QTest::newRow("control character, French")
            << true << 3 << ""
            << "bell\x07"
            << QString::fromUtf8("Ces caractères ne peuvent pas être enregistrés dans les fichiers "
                                 "de profil : U+0007")
            << "\x07";
        // ±, ° and µ all lie within ISO 8859-1, so this row is saved at once.
        QTest::newRow("ISO 8859-1 is saved") << false << 1 << QString::fromUtf8("Pol L1 ±")
                                             << QString::fromUtf8("23°C, ±0,5 µm") << ""
                                             << "";
    }
    void refusesCharactersTheFilesCannotHold()
    {
        QFETCH(bool, commentDialog);
        QFETCH(int, language);
        QFETCH(QString, measuringPoint);
        QFETCH(QString, comment);
        QFETCH(QString, refusal);
        QFETCH(QString, selected);
        std::unique_ptr<QDialog> dialog;
        if (commentDialog)
            dialog = std::make_unique<CommentEditDialog>(comment, language, MainOrigin);
        else
            dialog = std::make_unique<MeasurementEditDialog>(measuringPoint, comment, language,
                                                             MainOrigin);
        // show rather than exec, so the test keeps control and reads result() after each Return.
        dialog->show();
        QLineEdit* commentLine = field(*dialog, "Txt_Commentline");
        auto* refusalLine = dialog->findChild<QLabel*>("Lbl_Unstorable");
        QVERIFY(refusalLine);
        QVERIFY(refusalLine->isHidden());
        // Return in the comment line asks for Save in every row; the refusal decides whether it is
        // accepted.
        QTest::keyClick(commentLine, Qt::Key_Return);
        if (refusal.isEmpty()) {
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            return;
        }
        // A refused Save leaves the dialog open and shows the line naming the characters.
        QVERIFY(dialog->isVisible());
        QVERIFY(!refusalLine->isHidden());
        QCOMPARE(refusalLine->text(), refusal);
        // Focus moves to the field holding the first refused character, with that character
        // selected.
        auto* marked = qobject_cast<QLineEdit*>(dialog->focusWidget());
        QVERIFY(marked);
        QCOMPARE(marked->selectedText(), selected);

        // Once the characters are gone the line goes, and Save works.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            edit->setText(QStringLiteral("plain"));
        QVERIFY(refusalLine->isHidden());
        QTest::keyClick(commentLine, Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void longerTextAlreadyThereIsKeptWhole()
    {
        // Older profiles hold comments of up to 60 characters; saving the measuring point must
        // not cut them.
        const QString longComment = QStringLiteral("x").repeated(60);
        ModalDriver driver;
        driver.whenShown("Frm_MeasurementEdit", [&](QDialog& dialog) {
            QTest::keyClicks(field(dialog, "Txt_MP"), "L3");
            QTest::keyClick(field(dialog, "Txt_MP"), Qt::Key_Return);
        });
        QString point = QStringLiteral("Mp:1");
        QString comment = longComment;
        // Typing L3 replaces the selected point and Return saves, which must hand back the
        // 60-character comment unchanged although typing stops at 45.
        QVERIFY(MeasurementEditDialog::edit(point, comment, 2, MainOrigin, nullptr));
        QCOMPARE(point, QStringLiteral("L3"));
        QCOMPARE(comment, longComment);
    }

    // Checks the hook through which the list code opens the comment editor and adds what it
    // returns.
    void commentEditorServesTheListHandler()
    {
        ProfileLists lists(language::English);
        lists.loadProfile({QStringLiteral("A")}, {});
        ModalDriver driver;
        driver.whenShown("Frm_CommentEdit", [&](QDialog& dialog) {
            QTest::keyClicks(field(dialog, "Txt_Commentline"), "B");
            QTest::keyClick(field(dialog, "Txt_Commentline"), Qt::Key_Return);
        });
        // Row numbers count from 1 (see setsUpCommentTable), so row 2 is the row after the only
        // line, and editing it adds B at the end.
        lists.commentDoubleClicked({2}, [](QString& text) {
            return CommentEditDialog::edit(text, language::English, MainOrigin, nullptr);
        });
        QCOMPARE(lists.commentLines(), (QStringList{"A", "B"}));
        // commentCount is one more than the number of lines held: 3 for two lines.
        QCOMPARE(lists.commentCount(), 3);
        // The added line marks the profile as changed.
        QVERIFY(lists.dataChanged());
    }

    // Nineteen measurement columns and two comment columns in each language, compared in order.
    void headersFollowLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("measurementTitles");
        QTest::addColumn<QStringList>("commentTitles");
        const QStringList english{"MPoint",  "Date",     "Time",           "Value",   "U",
                                  "Iset[A]", "I[A]",     "I CTsens[mV/A]", "I CT[A]", "Alpha[1/K]",
                                  "T[°C]",   "Ueut[mV]", "Uct[mV]",        "Ush[mV]", "Tr[ms]",
                                  "Th[ms]",  "Tf[ms]",   "Serial #",       "Comment"};
        QTest::newRow("German")
            << 1 << QStringList{"MPunkt",   "Datum",    "Zeit",           "Wert",     "E",
                                "Isoll[A]", "I[A]",     "I CTsens[mV/A]", "I CT[A]",  "Alpha[1/K]",
                                "T[°C]",    "Ueut[mV]", "Uct[mV]",        "Ush[mV]",  "Ta[ms]",
                                "Th[ms]",   "Tf[ms]",   "Serie Nr.",      "Kommentar"}
            << QStringList{"Nr.", "Kommentar"};
        QTest::newRow("English") << 2 << english << QStringList{"No.", "Comment"};
        QTest::newRow("French") << 3 << QStringList{"Pt mes.",    "Date",           "Heure",
                                                    "Valeur",     "Unité",          "Icons[A]",
                                                    "I[A]",       "I CTsens[mV/A]", "I CT[A]",
                                                    "Alpha[1/K]", "T[°C]",          "Ueut[mV]",
                                                    "Uct[mV]",    "Ush[mV]",        "Tm[ms]",
                                                    "Th[ms]",     "Tf[ms]",         "N° série",
                                                    "Commentaire"}
                                << QStringList{"N°", "Commentaire"};
    }
    // ProfileLists builds both models in the given language; no view is involved.
    void headersFollowLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, measurementTitles);
        QFETCH(QStringList, commentTitles);
        ProfileLists lists(language);
        QCOMPARE(headers(lists.measurementModel()), measurementTitles);
        QCOMPARE(headers(lists.commentModel()), commentTitles);
    }

    // widths at a list width of 1000 gives the values listed, and the comment column takes the
    // full width in both lists; setsUpCommentTable shows the same shares scaled to 700.
    void columnWidthsDivideListWidth()
    {
        QCOMPARE(list_columns::widths(list_columns::measurementColumns(), 1000),
                 (QList<int>{200, 142, 142, 100, 90, 100, 83, 200, 111, 142, 100, 142, 166, 166,
                             142, 142, 125, 125, 1000}));
        QCOMPARE(list_columns::widths(list_columns::commentColumns(), 1000),
                 (QList<int>{100, 1000}));
    }

    // The view is 1000 wide, so its column widths must equal those of widths() at 1000.
    void setsUpMeasurementTree()
    {
        ProfileLists lists(language::German);
        QTreeView view;
        view.resize(1000, 300);
        view.setModel(lists.measurementModel());
        setUpListView(view, list_columns::measurementColumns());
        QCOMPARE(view.columnWidth(0), 200);
        QCOMPARE(view.columnWidth(6), 83);
        QCOMPARE(view.columnWidth(18), 1000);
        QCOMPARE(view.model()->headerData(18, Qt::Horizontal).toString(), "Kommentar");
        // Header clicks, sorting and editing in place are all off, and rows are selected whole.
        QVERIFY(!view.header()->sectionsClickable());
        QVERIFY(!view.isSortingEnabled());
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void setsUpCommentTable()
    {
        ProfileLists lists(language::English);
        lists.loadProfile({QStringLiteral("B"), QStringLiteral("A")}, {});
        QTableView view;
        view.resize(700, 200);
        view.setModel(lists.commentModel());
        setUpListView(view, list_columns::commentColumns());
        // At 700 wide the comment table gets 70 and 700, the widths() values at 1000 scaled by
        // 0.7.
        QCOMPARE(view.columnWidth(0), 70);
        QCOMPARE(view.columnWidth(1), 700);
        QVERIFY(!view.horizontalHeader()->sectionsClickable());
        QVERIFY(!view.isSortingEnabled());
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        // A click in a row selects the whole row; the handlers read it from the selection.
        view.show();
        // The click needs a shown and exposed view so that the visual rectangle maps to real
        // pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Model row 1, the second line A, is clicked in its text column.
        const QRect cell = view.visualRect(view.model()->index(1, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        // selectedRowNumbers counts from 1, so model row 1 is reported as 2, and exactly one whole
        // row is selected.
        QCOMPARE(selectedRowNumbers(view.selectionModel()), QList<int>{2});
        QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
    }
};

QTEST_MAIN(ListEditorsTest)
#include "tst_list_editors.moc"
