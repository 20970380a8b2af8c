#pragma once

// The profile's rules for one measurement row, shared by the fuzz targets whose output becomes a
// profile row: every field is text a profile file can hold, and the row, written as a profile's
// measurement file, is read back by the profile loader as that one row, which is written again
// byte for byte as before (the fixed-width zones give back a short field blank-padded).
#include "measurement/measurement_record.h"
#include "profile/profile_files.h"
#include "profile/storable_text.h"

// Why the profile refuses the row, or nullptr when it takes it as it is.
inline const char* profileRefusal(const MeasurementRecord& row)
{
    for (const QString& field : row.fields)
        if (!storable_text::unstorableCharacters(field).isEmpty())
            return "a field holds characters a profile file cannot store";
    const profile_files::LoadResult loaded = profile_files::parseProfile(
        profile_files::encodeHeaderFile(ProfileHeader{QStringLiteral("Q1"), {}, {}}),
        profile_files::encodeCommentFile({}), profile_files::encodeMeasurementFile({row}),
        profile_files::OpenThreshold);
    if (loaded.status != profile_files::LoadStatus::Loaded)
        return "the profile loader refuses the row";
    if (loaded.content.rows.size() != 1)
        return "the row reads back as another number of rows";
    if (profile_files::encodeMeasurementFile(loaded.content.rows) !=
        profile_files::encodeMeasurementFile({row}))
        return "the row reads back changed";
    return nullptr;
}
