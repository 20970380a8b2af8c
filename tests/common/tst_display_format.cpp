/*
 * Checks formatPattern, which turns a double into text by a pattern of '#' and '0' placeholders
 * with an optional decimal point. The data rows fix the rounding, the least count of digits before
 * the point, the count of decimals and which trailing zeros are dropped. One test body runs every
 * row under the C, English and German locales, where only the decimal separator changes. A second
 * test checks how NaN and the infinities are written.
 */
#include "common/display_format.h"

#include <QTest>

#include <limits>

class DisplayFormatTest : public QObject {
    Q_OBJECT
private slots:
    void formatsPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("withPoint");
        QTest::addColumn<QString>("withComma");
        auto row = [](const char* pattern, double value, const char* point, const char* comma) {
            // Each row is named from its pattern and value, for example "##0 of 2.5"; %.10g keeps
            // rows such as 0.000004 and 0.000005 apart.
            QTest::addRow("%s of %.10g", pattern, value)
                << QString::fromLatin1(pattern) << value << QString::fromLatin1(point)
                << QString::fromLatin1(comma);
        };
        // Integers: no grouping, digits beyond the placeholders are kept, halves round away.
        row("##0", 0, "0", "0");
        row("##0", 42, "42", "42");
        row("##0", 123456, "123456", "123456");
        row("##0", 2.5, "3", "3");
        row("##0", -2.5, "-3", "-3");
        row("##0", 0.4, "0", "0");
        row("###0", 65535, "65535", "65535");
        row("###0", 0, "0", "0");
        // The digits from the first '0' up to the point set the least count of integer digits:
        // "0#" gives two, so 7 becomes 07, while "##0" gives one.
        row("0#", 7, "07", "07");
        row("0#", 0, "00", "00");
        row("0#", 123, "123", "123");
        row("0000", 42, "0042", "0042");
        row("0000", 0, "0000", "0000");
        row("0000", 12345, "12345", "12345");
        // Mandatory decimals, with and without a mandatory digit before the point.
        row("#0.#0", 4.12, "4.12", "4,12");
        row("#0.#0", 0.5, "0.50", "0,50");
        // Rounding can carry into a new integer digit: 9.995 rounds to 10.00, which is wider than
        // the pattern's two integer places.
        row("#0.#0", 9.995, "10.00", "10,00");
        row("#.#0", 4.12, "4.12", "4,12");
        // Without a '0' before the point, a value below one loses its leading zero, and the sign
        // stays in front as "-.50".
        row("#.#0", 0.5, ".50", ",50");
        row("#.#0", 3.4, "3.40", "3,40");
        row("#.#0", 0, ".00", ",00");
        row("#.#0", -0.5, "-.50", "-,50");
        row("###.##0", 1.675, "1.675", "1,675");
        row("###.##0", 0.5, ".500", ",500");
        row("###.#0", 12.345, "12.35", "12,35");
        row("###.#0", 99.999, "100.00", "100,00");
        row("###.0", 0.5, ".5", ",5");
        row("###.0", 123.4, "123.4", "123,4");
        row("###.0", 0.04, ".0", ",0");
        row("###.0", 0.05, ".1", ",1");
        row("##0.0", 25, "25.0", "25,0");
        row("##0.0", 0.96, "1.0", "1,0");
        // A negative value that rounds to zero is written without a minus sign.
        row("##0.0", -0.04, "0.0", "0,0");
        row("##0.0", -12.25, "-12.3", "-12,3");
        // Every placeholder after the point counts as a decimal, whether it is '#' or '0', so
        // "0.####0" always shows five decimals.
        row("0.####0", 0.00393, "0.00393", "0,00393");
        row("0.####0", 0.0038, "0.00380", "0,00380");
        row("0.####0", 0.000004, "0.00000", "0,00000");
        row("0.####0", 0.000005, "0.00001", "0,00001");
        row("###0.#0", -2, "-2.00", "-2,00");
        row("###0.#0", -0.5, "-0.50", "-0,50");
        row("###0.#0", 60, "60.00", "60,00");
        // Halves round up even where the binary double lies just below them, as 1.005 shows.
        row("###0.#0", 1.005, "1.01", "1,01");
        row("##0.###0", 0.3, "0.3000", "0,3000");
        row("##0.###0", 999.9, "999.9000", "999,9000");
        row("0.##0", 1.5, "1.500", "1,500");
        row("0.##0", 9.9996, "10.000", "10,000");
        // Optional decimals only: trailing zeros and then the separator go.
        row("0.##", 1.5, "1.5", "1,5");
        row("0.##", 2, "2", "2");
        // No mandatory digit anywhere still shows a zero.
        row("###", 0, "0", "0");
        // Large values are written out in full, with no exponent and no grouping.
        row("##0", 1e20, "100000000000000000000", "100000000000000000000");
    }
    void formatsPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, withPoint);
        QFETCH(QString, withComma);
        QCOMPARE(formatPattern(value, pattern, QLocale::c()), withPoint);
        QCOMPARE(formatPattern(value, pattern, QLocale(QLocale::English)), withPoint);
        // German is the only locale here whose output uses a comma, and none of the three adds
        // thousands separators.
        QCOMPARE(formatPattern(value, pattern, QLocale(QLocale::German)), withComma);
    }

    // Values that are not numbers ignore the pattern and the locale's separator, and come out as
    // lower-case names.
    void namesValuesThatAreNoNumbers()
    {
        const QLocale german(QLocale::German);
        QCOMPARE(formatPattern(std::numeric_limits<double>::quiet_NaN(), u"##0.0", german),
                 QStringLiteral("nan"));
        QCOMPARE(formatPattern(std::numeric_limits<double>::infinity(), u"##0.0", german),
                 QStringLiteral("inf"));
        QCOMPARE(formatPattern(-std::numeric_limits<double>::infinity(), u"##0.0", german),
                 QStringLiteral("-inf"));
    }
};

QTEST_GUILESS_MAIN(DisplayFormatTest)
#include "tst_display_format.moc"
