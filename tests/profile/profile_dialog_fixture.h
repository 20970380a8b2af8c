#pragma once

// What the profile dialog tests share: a driver for modal dialogs, control lookup by design
// name, and the program around the dialogs.

#include "dialog_helpers.h"
#include "platform/clock.h"
#include "profile/drive_roots.h"
#include "profile/previous_location.h"
#include "profile/profile_dialog_context.h"
#include "profile/profile_location.h"
#include "scripted_prompter.h"
#include "temp_settings.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The program around the dialogs: settings that remember a location inside a temporary folder,
// scripted answers and 3 July 2009 as the date.
struct Profiles {
    TempSettings temp;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2009, 7, 3), QTime(10, 0))};
    QTemporaryDir location;
    ProfileLocation shared;
    ProfileDialogContext context{1, QPoint(1440, 2880), temp.store, prompter, clock};

    Profiles() { remember(location.path()); }
    void remember(const QString& folder, const QString& fileName = {})
    {
        PreviousLocation::storeOpened(
            temp.store, folder, drive_roots::driveOf(folder, drive_roots::available()), fileName);
    }
    QStringList locationEntries() const
    {
        return QDir(location.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QString stored(const char* key) const
    {
        return temp.store.get("Previous Filename", QString::fromLatin1(key));
    }
};
