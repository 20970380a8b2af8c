/*
 * Tests the answer collector. Each data row resets it to an expected length, feeds the chunks in
 * order, then checks completion, the kept buffer and whether a start was seen. A second test
 * checks that reset discards a partial answer so its leftover tail is not taken for a new answer.
 */
#include "link/answer_collector.h"
#include "link/telegram.h"

#include <QTest>

// The answer collector fed chunk by chunk, as the port delivers them.
class AnswerCollectorTest : public QObject {
    Q_OBJECT
private slots:
    void feed_data()
    {
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QByteArray>("buffer");
        // Both lines are 11 characters, so a data answer followed by its acknowledge totals 22.
        const QByteArray ack(":RETORE2F\r\n");
        const QByteArray data("!T9019C96\r\n");
        QTest::newRow("acknowledge in one chunk") << 11 << QByteArrayList{ack} << true << ack;
        QTest::newRow("acknowledge in two")
            << 11 << QByteArrayList{":RETO", "RE2F\r\n"} << true << ack;
        QTest::newRow("data answer in three")
            << 22 << QByteArrayList{"!T9", "019C96\r\n:RE", "TORE2F\r\n"} << true << data + ack;
        QTest::newRow("data answer in single characters") << 22 << [&] {
            QByteArrayList single;
            for (const char c : data + ack)
                single.append(QByteArray(1, c));
            return single;
        }() << true << data + ack;
        QTest::newRow("empty chunks change nothing")
            << 11 << QByteArrayList{"", ":RETO", "", "RE2F\r\n"} << true << ack;
        // Chunks seen before any start character are discarded whole.
        QTest::newRow("noise chunk before the answer is dropped")
            << 11 << QByteArrayList{"?", "2", ack} << true << ack;
        // Once noise shares the start's chunk, the whole chunk is lost and nothing is collected.
        QTest::newRow("noise in the answer's chunk drops the chunk")
            << 11 << QByteArrayList{"?" + ack} << false << QByteArray();
        QTest::newRow("noise after the start is kept")
            << 11 << QByteArrayList{":RE", "?", "TORE2F\r\n"} << true
            << QByteArray(":RE?TORE2F\r\n");
        QTest::newRow("one character short")
            << 11 << QByteArrayList{":RETORE2F\r"} << false << QByteArray(":RETORE2F\r");
        QTest::newRow("acknowledge alone for a data telegram")
            << 22 << QByteArrayList{ack} << false << ack;
        // Surplus in the completing chunk stays: 11 plus ":Feh" gives a 15-character buffer.
        QTest::newRow("more than expected in the last chunk")
            << 11 << QByteArrayList{":RETO", "RE2F\r\n:Feh"} << true << ack + ":Feh";
        // After completion, further chunks are ignored.
        QTest::newRow("nothing after completion")
            << 11 << QByteArrayList{ack, ":Fehler4A\r\n"} << true << ack;
        // 300 characters arrive; the cap keeps the last 256 and drops the leading ":". The
        // collector still counts the start and is complete, since 256 exceeds 11.
        QTest::newRow("a chunk beyond the cap keeps its newest 256 characters")
            << 11 << QByteArrayList{":" + QByteArray(299, 'x')} << true << QByteArray(256, 'x');
    }
    void feed()
    {
        QFETCH(int, expected);
        QFETCH(QByteArrayList, chunks);
        QFETCH(bool, complete);
        QFETCH(QByteArray, buffer);
        AnswerCollector collector;
        collector.reset(expected);
        for (const QByteArray& chunk : chunks)
            collector.feed(chunk);
        QCOMPARE(collector.isComplete(), complete);
        QCOMPARE(collector.buffer(), buffer);
        // In every row a start was seen exactly when something was buffered.
        QCOMPARE(collector.hasStart(), !buffer.isEmpty());
    }

    void resetForgetsTheLastAnswer()
    {
        AnswerCollector collector;
        collector.reset(telegram::DataAnswerLength);
        collector.feed(":RETORE2F\r\n");
        // A data answer is expected, so an acknowledge alone leaves the collector incomplete.
        QVERIFY(!collector.isComplete());
        collector.reset(telegram::LineLength);
        QVERIFY(!collector.hasStart() && collector.buffer().isEmpty());
        // This tail has no start character, so it is dropped.
        collector.feed("RE2F\r\n"); // the rest of the old answer is no start
        QVERIFY(!collector.hasStart());
        collector.feed(":Fehler4A\r\n");
        QVERIFY(collector.isComplete());
        QCOMPARE(collector.buffer(), QByteArray(":Fehler4A\r\n"));
    }
};

QTEST_GUILESS_MAIN(AnswerCollectorTest)
#include "tst_answer_collector.moc"
