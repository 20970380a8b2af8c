/*
 * Turns measurement records and their row assessments into the export file. field() quotes one
 * field, and line() joins fields with ";" and ends the line with CRLF. The helpers render reasons,
 * balance and change in the chosen language. encode() pairs records and rows by index, and write()
 * hands the bytes to file_set_writer.
 */
#include "print/assessment_export.h"

#include "assessment/assessment_texts.h"
#include "platform/text_catalogue.h"
#include "profile/file_set_writer.h"

namespace assessment_export {

namespace {

QString field(const QString& text)
{
    // trimmed() removes all white space at both ends, tabs included. For example " a;b " becomes
    // "a;b", which is then quoted.
    QString plain = text.trimmed();
    if (!plain.contains(QLatin1Char(';')) && !plain.contains(QLatin1Char('"')) &&
        !plain.contains(QLatin1Char('\n')) && !plain.contains(QLatin1Char('\r')))
        return plain;
    // Inner quotes are doubled, so a"b is written as "a""b".
    plain.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + plain + QLatin1Char('"');
}

QByteArray line(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& text : fields)
        quoted.append(field(text));
    // Fields are joined with ";", encoded as UTF-8, and each line ends in CRLF.
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

QString reasons(const RowAssessment& row, int language)
{
    QStringList words;
    for (const assessment::Reason reason : row.reasons)
        words.append(assessment_texts::reason(reason, language));
    return words.join(QStringLiteral(", "));
}

QString balance(const RowAssessment& row, int language)
{
    // A deviation that tests true is shown as a percentage; otherwise the balance state is named.
    QString text = row.deviation ? assessment_texts::percent(row.deviation)
                                 : assessment_texts::balanceState(row.balance, language);
    // " !" marks an unbalanced row.
    return row.unbalanced() ? text + QStringLiteral(" !") : text;
}

QString change(const RowAssessment& row, int language)
{
    // Without a change value only the change state is named; a high change gets " !" after its
    // percentage.
    if (!row.change)
        return assessment_texts::changeState(row.changeState, language);
    return row.changeHigh ? assessment_texts::percent(row.change) + QStringLiteral(" !")
                          : assessment_texts::percent(row.change);
}

} // namespace

QByteArray encode(const QList<MeasurementRecord>& records, const ProtocolAssessment& assessment,
                  int language)
{
    const TextCatalogue tr(language, "assessment_export");
    //: Same in English and French.
    const QString date = tr("Date");
    QByteArray text = line({tr("Point"), date, tr("Time"), tr("Value"), tr("Unit"), tr("Limit"),
                            tr("Verdict"), tr("Reason"), tr("Corrected"), tr("Pole group"),
                            tr("Deviation"), tr("Previous"), tr("Change"), tr("Compared")});
    // Stops at the shorter list, so records without a row, or rows without a record, are left out.
    for (qsizetype i = 0; i < records.size() && i < assessment.rows.size(); ++i) {
        const MeasurementRecord& record = records[i];
        const RowAssessment& row = assessment.rows[i];
        text +=
            line({record[RecordField::MeasPnt], record[RecordField::Date],
                  record[RecordField::Time], record[RecordField::Value], record[RecordField::Unit],
                  row.limit ? side_file::limitText(*row.limit) : QString(),
                  assessment_texts::verdict(row.verdict, language), reasons(row, language),
                  assessment_texts::resistance(row.corrected), row.group, balance(row, language),
                  assessment_texts::resistance(row.previous), change(row, language),
                  row.change ? assessment_texts::basis(row.changeCorrected, language) : QString()});
    }
    return text;
}

std::optional<QString> write(const QString& fileName, const QList<MeasurementRecord>& records,
                             const ProtocolAssessment& assessment, int language)
{
    const file_set_writer::Result written =
        file_set_writer::writeAll({{fileName, encode(records, assessment, language)}});
    if (written.ok)
        return std::nullopt;
    // A failure without a reason is reported as a full disk.
    return written.reason.isEmpty() ? QStringLiteral("the disk is full") : written.reason;
}

} // namespace assessment_export
