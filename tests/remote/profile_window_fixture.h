/*
 * Extends the remote window fixture so tests can create and open profiles. openWindow fixes the
 * clock, starts the simulator, sets instrument values and stores the temporary folder as the last
 * opened location, then opens and speeds up the window. createProfile and openProfile register
 * handlers for the modal dialogs first and then trigger the menu action that opens them. base
 * gives the profile path without extension inside the Q12 folder.
 */
#pragma once

#include "dialog_helpers.h"
#include "profile/drive_roots.h"
#include "profile/previous_location.h"
#include "remote_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

// The remote window on the simulator with a short ramp, on 3 July 2009, with profiles kept in a
// temporary location.
struct WindowWithProfiles : RemoteWindowFixture {
    QTemporaryDir location;

    bool openWindow()
    {
        clock.set(QDateTime(QDate(2009, 7, 3), QTime(14, 5)));
        if (!start())
            return false;
        for (int address : {21, 22, 23})
            instrument().setWord(address, 30);
        instrument().setResistance(0.0042);
        // Stored as the last opened location so the new-profile and folder dialogs start in the
        // temporary folder.
        PreviousLocation::storeOpened(
            context->settings, location.path(),
            drive_roots::driveOf(location.path(), drive_roots::available()), {});
        if (!open())
            return false;
        quicken();
        return true;
    }
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }

    void createProfile(const QString& id)
    {
        whenModal("Frm_NewObject", [id](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_ObjectID")->setText(id);
            // Registered inside the outer handler because the folder dialog appears only after
            // Create is clicked in the new-object dialog.
            whenModal("Frm_SelectFolder", [](QWidget& folder) { ::click(folder, "But_Laden"); });
            ::click(dialog, "But_Create");
        });
        trigger("mnu_newbraker");
    }
    // Opens a profile of the Q12 folder, where the open dialog starts (as after an earlier open).
    void openProfile(const QString& fileName)
    {
        const QString folder = location.filePath("Q12");
        PreviousLocation::storeOpened(context->settings, folder,
                                      drive_roots::driveOf(folder, drive_roots::available()), {});
        whenModal("Frm_Open", [fileName](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_Filename")->setText(fileName);
            ::click(dialog, "But_Laden");
        });
        trigger("mnu_openbreaker");
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    QString base() { return location.filePath("Q12/Q12 2009 7 3"); }
};
