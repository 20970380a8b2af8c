/*
 * Tests the printed layout on a RecordingDevice whose fixed character and line sizes make every
 * position computable. Covered are the page header frame and the splitting of long titles, margins
 * per orientation, cell alignment and cutting, page breaks, and the placement of record blocks and
 * header captions. Further tests show how prompts, cancellation and device failures end a job.
 * Each test builds a LayoutFixture. It either calls startJob() and the primitives by hand or runs
 * printListe with the scripted host, which creates the recorder when the job starts.
 */
#include "print_fixture.h"

#include <QTest>

using Kind = RecordingDevice::Kind;

// Registered so that a whole expected message can be a data column.
Q_DECLARE_METATYPE(Prompter::Message)

class PageLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void pageHeader_data()
    {
        QTest::addColumn<QString>("jobName");
        QTest::addColumn<bool>("pageNumbers");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        QTest::addColumn<QString>("right");
        // 12 points: 2.4 mm a character. Right text "05.12.26  Seite 1" (40.8 mm) starts at
        // 200 - 40.8 - 5 - 3 = 151.2; the title may take 151.2 - 10 - 20 = 121.2 mm, 50 characters.
        const QString fifty = QString(50, 'A');
        QTest::newRow("fits") << "ID: Q12, SF6" << true << "ID: Q12, SF6"
                              << ""
                              << "05.12.26  Seite 1";
        // Fifty characters of 2.4 mm take 120 mm, within the 121.2 mm of room, so the title stays
        // on one line.
        QTest::newRow("exactly fits") << fifty << true << fifty << ""
                                      << "05.12.26  Seite 1";
        // Ten more characters exceed the room, so everything after the fiftieth character moves to
        // a second row.
        QTest::newRow("split onto a second line")
            << fifty + "BCDEFGHIJK" << true << fifty << "BCDEFGHIJK"
            << "05.12.26  Seite 1";
        // Without page numbers the right text is the date alone and leaves more room.
        QTest::newRow("date only") << fifty + "BCDEFGHI" << false << fifty + "BCDEFGHI"
                                   << ""
                                   << "05.12.26";
    }
    void pageHeader()
    {
        QFETCH(QString, jobName);
        QFETCH(bool, pageNumbers);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        QFETCH(QString, right);
        LayoutFixture f;
        f.startJob();
        f.module.printInit(1, jobName);
        f.module.state.pageNumbersOn = pageNumbers;
        f.module.printPageHeader();

        // The frame is 1.5 lines of the 12-point header font (4.8 mm each) high, 7.2 mm, or 3
        // lines, 14.4 mm, when the title needs a second row.
        const double frame = (secondLine.isEmpty() ? 1.5 : 3.0) * 4.8;
        const QList<RecordingDevice::Drawn> rects = f.device->ofKind(Kind::Rect);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects[0].at, QPointF(20, 10));
        // The frame runs from the left margin 20 to 195, 5 mm inside the 200 mm printable width,
        // with line width 5.
        QCOMPARE(rects[0].to, QPointF(195, 10 + frame));
        QCOMPARE(rects[0].lineWidth, 5);
        const QList<RecordingDevice::Drawn> texts = f.device->texts();
        QCOMPARE(texts.size(), secondLine.isEmpty() ? 2 : 3);
        QCOMPARE(texts[0].text, firstLine);
        // Text starts 2 mm inside the frame and a fifth of its height down: 10 + 0.2 × 7.2 = 11.44
        // for a one-row frame.
        QCOMPARE(texts[0].at, QPointF(22, 10 + 0.2 * frame));
        QCOMPARE(texts[0].font.pointSize, 12);
        QCOMPARE(texts[1].text, right);
        // The right text ends 8 mm before the printable width: "05.12.26  Seite 1" has 17
        // characters, 40.8 mm, so x = 200 - 40.8 - 8 = 151.2.
        QCOMPARE(texts[1].at.x(), 200 - right.size() * 2.4 - 5 - 3);
        double y = 10 + 0.2 * frame;
        if (!secondLine.isEmpty()) {
            // A second title row sits 1.2 header lines, 5.76 mm, below the first.
            y += 1.2 * 4.8;
            QCOMPARE(texts[2].text, secondLine);
            QCOMPARE(texts[2].at, QPointF(22, y));
        }
        // The body starts at the last title row plus the frame height plus 5 mm: for one row,
        // 11.44 + 7.2 + 5 = 23.64.
        QCOMPARE(f.module.state.curY, y + frame + 5);
        QCOMPARE(f.device->font().pointSize, 8); // the body size is back
    }

    void margins_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<double>("frameRight");
        // Printable area 199.6 x 287.6 mm: portrait 287.6 - 15, landscape 199.6 - 10, rounded.
        QTest::newRow("portrait") << 1 << 20 << 10 << 273 << 199.6 - 5;
        QTest::newRow("landscape") << 2 << 5 << 20 << 190 << 287.6 - 5;
    }
    void margins()
    {
        QFETCH(int, orientation);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(double, frameRight);
        LayoutFixture f;
        // The hook runs when the prepare step creates the recorder, so the uneven size is in place
        // before printInit reads it.
        f.configure = [](RecordingDevice& d) { d.portrait = {199.6, 287.6}; };
        f.startJob();
        f.module.printInit(orientation, "Job");
        QCOMPARE(f.module.state.leftMargin, left);
        QCOMPARE(f.module.state.topMargin, top);
        QCOMPARE(f.module.state.bottomLimit, bottom);
        // printInit puts the current line at the top margin.
        QCOMPARE(f.module.state.curY, double(top));
        // Body and column titles are 8-point Arial and differ in one style flag; the page header
        // uses 12 points.
        QCOMPARE(f.module.state.bodyFont, (PrintFont{"ARIAL", 8, false, false}));
        QCOMPARE(f.module.state.columnTitleFont, (PrintFont{"ARIAL", 8, false, true}));
        QCOMPARE(f.module.state.pageHeaderFont, (PrintFont{"ARIAL", 12, false, false}));
        f.module.printPageHeader();
        QCOMPARE(f.device->ofKind(Kind::Rect)[0].at, QPointF(left, top));
        QCOMPARE(f.device->ofKind(Kind::Rect)[0].to.x(), frameRight);
    }

    void cells_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("x");
        // Column at 20 mm, 10 mm wide: a text may take 9 mm, five characters of 1.6 mm.
        QTest::newRow("left") << 0 << "AB"
                              << "AB" << 20.0;
        // Right alignment ends the text at the column's edge: 30 - 2 × 1.6 = 26.8.
        QTest::newRow("right ends at x + width") << 1 << "AB"
                                                 << "AB" << 30 - 3.2;
        // Centred, the 3.2 mm text leaves 6.8 mm of the 10, half on each side: x = 23.4.
        QTest::newRow("centred") << 2 << "AB"
                                 << "AB" << 20 + (10 - 3.2) / 2;
        // Ten characters need 16 mm, more than the 9 mm allowed, so only five are kept.
        QTest::newRow("cut, left") << 0 << "ABCDEFGHIJ"
                                   << "ABCDE" << 20.0;
        // The cut text is 8 mm wide; right-aligned to 30, it starts at 22.
        QTest::newRow("cut, right") << 1 << "ABCDEFGHIJ"
                                    << "ABCDE" << 22.0;
        // Trimmed to one character of 1.6 mm, the text is right-aligned at 28.4.
        QTest::newRow("blanks trimmed") << 1 << " A  "
                                        << "A" << 30 - 1.6;
        // An empty text is still drawn, at the column start, and is never cut.
        QTest::newRow("empty, never cut") << 0 << ""
                                          << "" << 20.0;
    }
    void cells()
    {
        QFETCH(int, alignment);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QFETCH(double, x);
        LayoutFixture f;
        f.startJob();
        f.module.printInit(1, "Job");
        f.module.printColReset(20);
        f.module.printColDef(0, "", Alignment(alignment), 10);
        f.module.printColDef(1, "", Alignment::Left, 5);
        // Columns follow one another: 20 + 10 mm width + 1 = 31.
        QCOMPARE(f.module.state.columns[1].x, 31); // 1 mm gap
        QVERIFY(!f.module.state.columnTitlesPresent);
        f.module.printColHeader();            // no titles: nothing
        f.module.printCell(QString(), 0, 50); // a null text: nothing
        f.module.printCell(text, 0, 50);
        const QList<RecordingDevice::Drawn> texts = f.device->texts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, printed);
        QCOMPARE(texts[0].at, QPointF(x, 50));
        // printCell draws at the y it is given and leaves curY at the top margin; cells never
        // advance the line.
        QCOMPARE(f.module.state.curY, 10.0);
    }

    void pageBreakStartsAPageWithItsHeader()
    {
        LayoutFixture f;
        f.startJob();
        f.module.printInit(1, "Job");
        f.module.printPageHeader();
        f.module.printText("before", 20, f.module.state.curY);
        // A count of -1 starts a new page instead of advancing by lines; the new page gets its
        // header before any other text.
        f.module.printCRLF(-1);
        f.module.printText("after", 20, f.module.state.curY);
        QCOMPARE(f.device->ofKind(Kind::NewPage).size(), 1);
        QCOMPARE(f.device->findText("before")->page, 1);
        // The job counts the pages, and the second header shows that number.
        QCOMPARE(f.module.job().pageNo(), 2);
        const QList<RecordingDevice::Drawn> rects = f.device->ofKind(Kind::Rect);
        QCOMPARE(rects.size(), 2);
        QCOMPARE(rects[1].page, 2);
        QCOMPARE(rects[1].at, QPointF(20, 10));
        QCOMPARE(f.device->findText("05.12.26  Seite 2")->page, 2);
        QCOMPARE(f.device->findText("after")->page, 2);
        // On page 2 the text follows the repeated header: 10 + 1.44 + 7.2 + 5 = 23.64.
        QCOMPARE(f.device->findText("after")->at.y(), 10 + 0.2 * 7.2 + 7.2 + 5);
    }

    void recordBlocksAtTheirColumns_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("German") << 1
                                << QStringList{
                                       "MPunkt",  "Datum",      "Zeit",     "Wert",
                                       "E",       "Isoll[A]",   "I[A]",     "I CTsens[mV/A]",
                                       "I CT[A]", "Alpha[1/K]", "T[°C]",    "Ueut[mV]",
                                       "Uct[mV]", "Ush[mV]",    "Ta[ms]",   "Th[ms]",
                                       "Tf[ms]",  "Serie Nr.",  "Kommentar"};
        QTest::newRow("English") << 2
                                 << QStringList{"MPoint",  "Date",       "Time",   "Value",
                                                "U",       "Iset[A]",    "I[A]",   "I CTsens[mV/A]",
                                                "I CT[A]", "Alpha[1/K]", "T[°C]",  "Ueut[mV]",
                                                "Uct[mV]", "Ush[mV]",    "Tr[ms]", "Th[ms]",
                                                "Tf[ms]",  "Serial #",   "Comment"};
    }
    void recordBlocksAtTheirColumns()
    {
        QFETCH(int, language);
        QFETCH(QStringList, titles);
        LayoutFixture f;
        PrintSource source = sourceWith(0);
        MeasurementRecord fields;
        for (int i = 0; i < RecordFieldCount; ++i)
            fields.fields[std::size_t(i)] = QStringLiteral("F%1").arg(i);
        source.records = {fields};
        QVERIFY(printListe(f.module, source, f.host, language));

        // The 19 fields fill two blocks, eleven columns on the first row and eight on the second,
        // both starting at the left margin 20.
        const QList<int> xs{20,  37, 50, 63, 74, 85, 96, 109, 132, 143,
                            162, 20, 37, 50, 63, 74, 85, 96,  109};
        // The last line drawn is where the records start; the first title row lies 1 mm plus 1.1
        // body lines, 3.52 mm, below it.
        const RecordingDevice::Drawn* line = nullptr;
        for (const RecordingDevice::Drawn& d : f.device->drawn)
            if (d.kind == Kind::Line)
                line = &d;
        QVERIFY(line);
        const double firstTitleRow = line->at.y() + 1 + 1.1 * 3.2;
        for (int i = 0; i < RecordFieldCount; ++i) {
            const RecordingDevice::Drawn* value = f.device->findText(QStringLiteral("F%1").arg(i));
            QVERIFY2(value, qPrintable(QString::number(i)));
            QCOMPARE(value->at.x(), double(xs[i]));
            QVERIFY(!value->font.italic);
            // The italic title (the recorder's wide letters cut the long ones).
            bool titleFound = false;
            // The recorder's wide letters cut long titles to their column, so a title counts as
            // found when it is an italic prefix of the expected title at that column's x.
            for (const RecordingDevice::Drawn& d : f.device->texts())
                if (!d.text.isEmpty() && titles[i].startsWith(d.text) && d.font.italic &&
                    d.at.x() == xs[i])
                    titleFound = true;
            QVERIFY2(titleFound, qPrintable(titles[i]));
        }
        // Values stand one more step of 1.1 body lines below their title row.
        QCOMPARE(f.device->findText("F0")->at.y(), firstTitleRow + 1.1 * 3.2);
        // The second block starts 1.2 lines below the first.
        QCOMPARE(f.device->findText("F11")->at.y(),
                 f.device->findText("F0")->at.y() + 1.2 * 3.2 + 2.2 * 3.2);
        // Header values at 40 mm, captions at the left margin.
        QCOMPARE(f.device->findText("Q12")->at.x(), 40.0);
        // Only the captions are translated; they start at the left margin, and the header values
        // at 40 mm.
        QCOMPARE(f.device->findText(language == 1 ? "Objekt Id:" : "Object Id:")->at.x(), 20.0);
        QCOMPARE(f.device->findText(language == 1 ? "Projektkopf:" : "Project header:")->at.x(),
                 20.0);
        // A completed printListe ends the document exactly once and leaves no active job.
        QCOMPARE(f.device->documentsEnded, 1);
        QVERIFY(!f.module.job().active());
    }

    void headerCaptionsNeverReachTheirValues_data()
    {
        QTest::addColumn<double>("charWidth");
        QTest::addColumn<QList<double>>("valueX");
        // The captions take 10, 11, 9 and 11 characters: at most 17.6 mm in an Arial-like font,
        // up to 26.4 mm in a font half as wide again; a value keeps 1 mm from its caption.
        QTest::newRow("Arial widths") << 0.2 << QList<double>{40, 40, 40, 40};
        // At 0.3 mm per point, 8-point captions take 2.4 mm a character. A value goes at 40 mm, or
        // at caption end plus 1 mm rounded up when that is further: 20 + 26.4 + 1 = 47.4 gives 48,
        // 20 + 21.6 + 1 = 42.6 gives 43.
        QTest::newRow("a wider font") << 0.3 << QList<double>{45, 48, 43, 48};
    }
    void headerCaptionsNeverReachTheirValues()
    {
        QFETCH(double, charWidth);
        QFETCH(QList<double>, valueX);
        LayoutFixture f;
        f.configure = [&](RecordingDevice& d) { d.charWidth = charWidth; };
        PrintSource source = sourceWith(0);
        // Four distinct values, the project name being the fourth, let each one be found by its
        // text.
        source.header = {"V1", "V2", "V3"};
        source.projectName = "V4";
        QVERIFY(printListe(f.module, source, f.host, 1));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.device->findText(QStringLiteral("V%1").arg(i + 1))->at.x(), valueX[i]);
    }

    void cancelAtThePromptForPageThreeLeavesTwoPages()
    {
        LayoutFixture f;
        // Answering ThisPage at the start makes the job prompt before each further page: the
        // second answer lets page 2 print, and the third cancels before anything of page 3 is
        // drawn.
        f.host.answers << PrintChoice::ThisPage << PrintChoice::ThisPage << PrintChoice::Cancelled;
        QVERIFY(!printListe(f.module, sourceWith(40), f.host, 1));
        QCOMPARE(f.host.promptedPages, (QList<int>{2, 3}));
        // Only two pages were begun; the document is still ended once, and cancelling shows no
        // error message.
        QCOMPARE(f.device->pages, 2);
        QCOMPARE(f.device->ofKind(Kind::NewPage).size(), 1);
        QCOMPARE(f.device->drawn.last().page, 2);
        QCOMPARE(f.device->documentsEnded, 1);
        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(!f.module.job().active());
    }

    void printAllAsksNoPrompt()
    {
        LayoutFixture f;
        QVERIFY(printListe(f.module, sourceWith(40), f.host, 1));
        QVERIFY(f.host.promptedPages.isEmpty());
        // Forty records fill four portrait pages, and printing everything never calls nextPage.
        QCOMPARE(f.device->pages, 4);
        QCOMPARE(f.module.job().pageNo(), 4);
        QCOMPARE(f.device->documentsEnded, 1);
        // Every text starts above the bottom limit plus the title row of a block, and ends on
        // the page.
        for (const RecordingDevice::Drawn& d : f.device->texts()) {
            // A block may start below the limit of 272 (287 - 15) by at most its title row, 2.2
            // body lines, but no text may run past the 287 mm page.
            QVERIFY(d.at.y() <= 272 + 2.2 * 3.2);
            QVERIFY(d.at.y() + 3.2 <= 287);
        }
    }

    void failureEndsTheJob_data()
    {
        QTest::addColumn<int>("failAtCall");
        QTest::addColumn<bool>("failStart");
        QTest::addColumn<bool>("failNewPage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("pages");
        // Each row makes a different device step fail; the message, in German for language 1,
        // names the routine that was drawing. Failing to start leaves no page, so nothing is
        // ended.
        QTest::newRow("cannot start")
            << 0 << true << false << "Fehler in PrintPageHeader(): printer offline" << 0;
        QTest::newRow("header frame")
            << 1 << false << false << "Fehler in PrintPageHeader(): paper jam" << 1;
        QTest::newRow("header text")
            << 2 << false << false << "Fehler in PrintAt(): paper jam" << 1;
        QTest::newRow("free text")
            << 4 << false << false << "Fehler in Print_1Spalte(): paper jam" << 1;
        // Call numbers follow printListe's drawing order: frame, header texts, free texts, then
        // the separator as the 15th call and the first cell as the 16th.
        QTest::newRow("separator")
            << 15 << false << false << "Fehler in PrintSeparator(): paper jam" << 1;
        QTest::newRow("cell") << 16 << false << false << "Fehler in PrintCell(): paper jam" << 1;
        // A refused new page stops the job after its first page.
        QTest::newRow("new page") << 0 << false << true << "Fehler in PrintCRLF(): spooler stopped"
                                  << 1;
    }
    void failureEndsTheJob()
    {
        QFETCH(int, failAtCall);
        QFETCH(bool, failStart);
        QFETCH(bool, failNewPage);
        QFETCH(QString, message);
        QFETCH(int, pages);
        LayoutFixture f;
        f.configure = [&](RecordingDevice& d) {
            d.failAtCall = failAtCall;
            d.failStart = failStart;
            d.failNewPage = failNewPage;
        };
        QVERIFY(!printListe(f.module, sourceWith(40), f.host, 1));
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0], (Prompter::Message{message, "Fehler!", Prompter::Buttons::Ok,
                                                         Prompter::Icon::Exclamation}));
        QCOMPARE(f.device->pages, pages);
        if (failAtCall > 0)
            QCOMPARE(f.device->drawn.size(), failAtCall - 1); // nothing after the failure
        QCOMPARE(f.device->documentsEnded, pages > 0 ? 1 : 0);
        QVERIFY(!f.module.job().active());

        // The next job is not refused.
        f.configure = {};
        QVERIFY(printListe(f.module, sourceWith(1), f.host, 1));
        QCOMPARE(f.prompter.asked.size(), 1);
    }

    void aRunningJobRefusesAnother_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Prompter::Message>("message");
        QTest::newRow("German") << 1
                                << Prompter::Message{
                                       "Print-Auftrag 'ID: Q12, SF6 Leistungsschalter' ist noch "
                                       "nicht beendet.\nBitte diesen Auftrag zuerst beenden oder "
                                       "abbrechen!",
                                       "Print Fehler", Prompter::Buttons::Ok,
                                       Prompter::Icon::Exclamation};
        QTest::newRow("English")
            << 2
            << Prompter::Message{"Print-Job 'ID: Q12, SF6 Leistungsschalter' is not finished "
                                 "now.\nPlease finish or cancel this job first!",
                                 "Print error", Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
        QTest::newRow("Italian") << 4
                                 << Prompter::Message{
                                        QString::fromUtf8(
                                            "Lavoro di stampa 'ID: Q12, SF6 Leistungsschalter' non "
                                            "è ancora terminato.\nTermini o annulli prima questo "
                                            "lavoro!"),
                                        "Errore di stampa", Prompter::Buttons::Ok,
                                        Prompter::Icon::Exclamation};
    }
    void aRunningJobRefusesAnother()
    {
        QFETCH(int, language);
        QFETCH(Prompter::Message, message);
        LayoutFixture f;
        // A job started by hand occupies the module, so printListe must refuse before the dialog.
        // The message comes in the requested language and quotes the title built from the new
        // source's header, not the running job's name.
        QVERIFY(f.module.job().start("the job before"));
        QVERIFY(!printListe(f.module, sourceWith(1), f.host, language));
        QCOMPARE(f.prompter.asked, QList<Prompter::Message>{message});
        QVERIFY(!f.device); // the dialog was not shown
    }
};

QTEST_GUILESS_MAIN(PageLayoutTest)
#include "tst_page_layout.moc"
