/*
 * Checks the telegram framing and parsing rules with data-driven cases: a request is ':' plus
 * code, four hex digits and two checksum digits ending CR LF, a data line starts with '!', and a
 * received data answer is a data line followed by the acknowledge line. frame and frameDataLine
 * build lines and checkDataAnswer reads them back. telegramCharSum and hexDigitValue recompute the
 * checksum separately, so each case checks the sum as well as the exact bytes. The last table pins
 * each code's expected answer length and per-attempt time-out.
 */
#include "link/telegram.h"

#include <QTest>

class TelegramTest : public QObject {
    Q_OBJECT
private slots:
    void framesRequests_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("expected");
        // Worked checksum: "T0001F" sums to 84 + 48 * 3 + 49 + 70 = 347, which is 91 modulo 256,
        // and the checksum A5 is 165 = 256 - 91; the value 31 becomes 001F.
        QTest::newRow("memory address") << QByteArray("T0") << 31 << QByteArray(":T0001FA5\r\n");
        QTest::newRow("firmware query") << QByteArray("T9") << 1 << QByteArray(":T90001B2\r\n");
        QTest::newRow("write phase") << QByteArray("T8") << 22354 << QByteArray(":T85752A1\r\n");
        QTest::newRow("status") << QByteArray("TB") << 0 << QByteArray(":TB0000AA\r\n");
        // A negative value is written as its 16-bit two's complement, so -1 becomes FFFF.
        QTest::newRow("minus one") << QByteArray("T1") << -1 << QByteArray(":T1FFFF63\r\n");
        // 0x12345 keeps only 2345; the checksum here comes from checksumDigits rather than being
        // written out, so this row checks the truncation and not the sum.
        QTest::newRow("only low 16 bits")
            << QByteArray("T1") << 0x12345
            << QByteArray(":T12345") + telegram::checksumDigits(":T12345") + "\r\n";
    }
    void framesRequests()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, value);
        QFETCH(QByteArray, expected);
        const QByteArray framed = telegram::frame(code, value);
        QCOMPARE(framed, expected);
        // Every request has the same fixed line length, whatever its value.
        QCOMPARE(framed.size(), telegram::LineLength);
        // The byte sum of positions 2..7 plus the checksum byte is 0 modulo 256.
        QCOMPARE((telegram::telegramCharSum(framed) + telegram::hexDigitValue(framed, 8) * 16 +
                  telegram::hexDigitValue(framed, 9)) %
                     256,
                 0);
    }

    // Data lines as the instrument sends them, written out byte for byte: the simulator answers
    // with the same encoder, so the other cases alone could not tell a wrong encoder.
    void encodesDataLines_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("firmware 412") << QByteArray("T9") << 412 << QByteArray("!T9019C96\r\n");
        QTest::newRow("negative voltage half")
            << QByteArray("TB") << -200 << QByteArray("!TBFF3873\r\n");
    }
    void encodesDataLines()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, value);
        QFETCH(QByteArray, line);
        // Round trip: the encoded line plus the acknowledge line must decode back to the same
        // signed value, so -200 (FF38) comes back negative.
        QCOMPARE(telegram::frameDataLine(tag, value), line);
        const telegram::DataAnswer answer =
            telegram::checkDataAnswer(line + telegram::AcknowledgeLine.toByteArray());
        QVERIFY(answer.valid);
        QCOMPARE(answer.value, value);
    }

    void decodesDataLines_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        const QByteArray ack = telegram::AcknowledgeLine.toByteArray();
        // Values are read as signed 16-bit: FFFF gives -1, 7FFF the largest positive and 8000 the
        // smallest negative.
        QTest::newRow("FFFF is -1") << telegram::frameDataLine("TB", 0xFFFF) + ack << -1 << true;
        QTest::newRow("7FFF") << telegram::frameDataLine("TB", 0x7FFF) + ack << 32767 << true;
        QTest::newRow("8000") << telegram::frameDataLine("TB", 0x8000) + ack << -32768 << true;
        QTest::newRow("firmware 412") << telegram::frameDataLine("T9", 412) + ack << 412 << true;
        // One byte short of data line plus acknowledge line is rejected, and the value stays 0.
        QTest::newRow("21 characters")
            << (telegram::frameDataLine("TB", 5) + ack).left(21) << 0 << false;
        QTest::newRow("acknowledge only") << ack << 0 << false;
        QByteArray badSum = telegram::frameDataLine("TB", 0x0123) + ack;
        // Flips the second checksum digit: the decoded value is still reported, but valid is
        // false.
        badSum[8] = badSum[8] == '0' ? '1' : '0';
        QTest::newRow("checksum fails, value kept") << badSum << 0x0123 << false;
        QTest::newRow("error line instead of data")
            << ack + telegram::ErrorLine.toByteArray() << 0 << false;
        // Bytes ahead of the data line do not stop decoding, so the data line is not expected at
        // offset 0.
        QTest::newRow("data line before last line of longer text")
            << QByteArray("xyz") + telegram::frameDataLine("TB", 77) + ack << 77 << true;
        QByteArray swappedEnd = telegram::frameDataLine("T9", 0x0228) + ack;
        // Swaps CR and LF at the end of the data line; the reversed order is not accepted.
        std::swap(swappedEnd[9], swappedEnd[10]);
        QTest::newRow("line ends LF CR") << swappedEnd << 0 << false;
        // Only upper-case hex digits count, so "ff" makes an otherwise well-framed line invalid.
        QTest::newRow("lower-case hex is no digit")
            << QByteArray("!TB00ff00\r\n") + ack << 0 << false;
        // Lines of noise that meet the checksum when any character counts as a digit (code - 48
        // below ':', else code - 55): none of them is a value.
        const auto noise = [&](QByteArray head, const QByteArray& checksum = {}) {
            // Appends a computed checksum unless one is given, then the line end and the
            // acknowledge line, so each line passes the sum and can fail only on its characters.
            head += checksum.isEmpty() ? telegram::checksumDigits(head) : checksum;
            return head + "\r\n" + ack;
        };
        QTest::newRow("'r' in the value (as 59)") << noise("!TBr000") << 0 << false;
        QTest::newRow("'a' in the value (as 42)") << noise("!TB0a00") << 0 << false;
        QTest::newRow("'G' in the value (as 16)") << noise("!TB00G0") << 0 << false;
        QTest::newRow("':' in the value (as 3)") << noise("!TB000:") << 0 << false;
        QTest::newRow("blank in the value") << noise("!TB 000") << 0 << false;
        // "TB0000" sums to 86: "9Q" reads as 9 * 16 + 26 = 170 = 256 - 86.
        QTest::newRow("'Q' in the checksum") << noise("!TB0000", "9Q") << 0 << false;
    }
    void decodesDataLines()
    {
        QFETCH(QByteArray, received);
        QFETCH(int, value);
        QFETCH(bool, valid);
        const telegram::DataAnswer answer = telegram::checkDataAnswer(received);
        QCOMPARE(answer.value, value);
        QCOMPARE(answer.valid, valid);
    }

    void errorLineIsNotAValidDataLine()
    {
        // ":Fehler4A" is matched literally; its characters do not satisfy the checksum rule.
        const QByteArray error = telegram::ErrorLine.toByteArray();
        QCOMPARE(error.size(), telegram::LineLength);
        QVERIFY((telegram::telegramCharSum(error) + telegram::hexDigitValue(error, 8) * 16 +
                 telegram::hexDigitValue(error, 9)) %
                    256 !=
                0);
    }

    void classifiesCodes_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("answerLength");
        QTest::addColumn<int>("timeout");
        // Length 22 is a data line plus the acknowledge line, two 11-byte lines as in
        // decodesDataLines; 11 is one line alone.
        QTest::newRow("T0") << QByteArray("T0") << 11 << 500;
        QTest::newRow("T1") << QByteArray("T1") << 11 << 500;
        QTest::newRow("T2") << QByteArray("T2") << 22 << 500;
        QTest::newRow("T7") << QByteArray("T7") << 11 << 500;
        QTest::newRow("T8") << QByteArray("T8") << 11 << 500;
        QTest::newRow("T9") << QByteArray("T9") << 22 << 500;
        for (const char* code : {"TA", "TB", "TC", "TD", "TE", "TF"})
            QTest::newRow(code) << QByteArray(code) << 22 << 500;
        for (const char* code : {"B0", "B3", "B5"})
            QTest::newRow(code) << QByteArray(code) << 22 << 500;
        // The A codes get a 2500 ms attempt time-out, five times the 500 ms of every other code.
        for (const char* code : {"A0", "A1", "A2", "A3"})
            QTest::newRow(code) << QByteArray(code) << 11 << 2500;
    }
    void classifiesCodes()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, answerLength);
        QFETCH(int, timeout);
        QCOMPARE(telegram::expectedAnswerLength(code), answerLength);
        QCOMPARE(telegram::attemptTimeoutMs(code), timeout);
    }
};

QTEST_GUILESS_MAIN(TelegramTest)
#include "tst_telegram.moc"
