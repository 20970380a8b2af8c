#pragma once

#include "print/protocol_assessment.h"
#include "profile/profile_content.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class PrintHost;
class PrintModule;

// The open profile as the protocol prints it: plain values, so the caller's lists stay its own.
struct PrintSource {
    ProfileHeader header;
    QString projectName;              // the header file's full path
    QStringList comments;             // in list order, without the list's trailing empty line
    QList<MeasurementRecord> records; // in list order
    // Printed in a section of its own after the records; never exported.
    std::optional<ProtocolAssessment> assessment;

    // A profile read from the files at basePath, with its assessment.
    // language: the language of the notes about the profile's side file.
    static PrintSource fromProfile(const QString& basePath, const ProfileContent& content,
                                   const PreviousTestSource& previousTests, int language);

    // "ID: " + object id + ", " + object type.
    QString jobName() const;
    // The object id with ".CSV" (export) or ".pdf" appended, nothing else.
    QString defaultExportName() const;
    QString defaultPdfName() const;
};

// PrintListe: asks the host for the job (printer or export), then prints the protocol (project
// header, comment lines, two table blocks per measurement record) or writes it as CSV lines.
// True when the protocol came out whole; false when it was refused, cancelled or failed.
bool printListe(PrintModule& module, const PrintSource& source, PrintHost& host, int language);
