#include "profile/row_layouts.h"

#include "profile/print_zones.h"

#include <array>

namespace row_layouts {

namespace {

using F = RecordField;

constexpr std::array<ZoneReading, RecordFieldCount> FullLayout{{
    {0, 10, F::MeasPnt}, {1, 8, F::Date},    {2, 7, F::Time},      {3, 5, F::Value},
    {4, 4, F::Unit},     {5, 3, F::SetCurr}, {6, 3, F::Current},   {7, 5, F::CTSens},
    {8, 3, F::CTCurr},   {9, 7, F::TKAlpha}, {10, 5, F::Tempr},    {11, 6, F::UEUT},
    {12, 6, F::UClamp},  {13, 5, F::UShunt}, {14, 4, F::trise},    {15, 4, F::thold},
    {16, 4, F::tfall},   {17, 7, F::Serial}, {18, 60, F::Comment},
}};

constexpr std::array<ZoneReading, 7> ShortLayout{{
    {0, 10, F::MeasPnt},
    {1, 5, F::Value},
    {2, 4, F::Unit},
    {3, 3, F::Current},
    {4, 8, F::Date},
    {5, 7, F::Time},
    {6, 60, F::Comment},
}};

} // namespace

std::span<const ZoneReading> fullLayout()
{
    return FullLayout;
}
std::span<const ZoneReading> shortLayout()
{
    return ShortLayout;
}

QString fullTitleLine()
{
    return print_zones::zoneLine(MeasurementRecord::fieldNames());
}

QString shortTitleLine()
{
    return print_zones::zoneLine({QStringLiteral("Measuring Point"), QStringLiteral("Value"),
                                  QStringLiteral("Unit"), QStringLiteral("Current [A]"),
                                  QStringLiteral("Date"), QStringLiteral("Time"),
                                  QStringLiteral("Comment")});
}

QString fullRowLine(const MeasurementRecord& record)
{
    // A field that fills its zone would push every later field a zone to the right, and the row
    // would no longer read back; so each field but the last keeps a blank before the next zone.
    // The program's own fields are far shorter; only foreign or hand-edited files get here.
    QStringList fields = record.toStringList();
    for (qsizetype i = 0; i + 1 < fields.size(); ++i)
        fields[i].truncate(print_zones::ZoneWidth - 1);
    return print_zones::zoneLine(fields);
}

MeasurementRecord readRowLine(QStringView line, int longRowThreshold)
{
    const std::span<const ZoneReading> layout =
        line.size() >= longRowThreshold ? fullLayout() : shortLayout();
    MeasurementRecord record;
    for (const ZoneReading& reading : layout) {
        const bool lastZone = &reading == &layout.back();
        record[reading.field] = print_zones::readZoneField(
            line, print_zones::zoneColumn(reading.zone), reading.readLength, lastZone);
    }
    return record;
}

} // namespace row_layouts
