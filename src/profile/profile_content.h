#pragma once

#include "measurement/measurement_record.h"

#include <QList>
#include <QString>
#include <QStringList>

// The three texts of a profile's header file, as typed when the profile was created.
struct ProfileHeader {
    QString objectId;
    QString objectType;
    QString operatorName;

    bool operator==(const ProfileHeader&) const = default;
};

// Everything a profile's three files hold: the header, the comment lines in list order (without
// the list's trailing empty row) and the measurement rows in list order.
struct ProfileContent {
    ProfileHeader header;
    QStringList comments;
    QList<MeasurementRecord> rows;
};
