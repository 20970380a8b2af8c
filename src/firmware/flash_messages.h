#pragma once

#include "firmware/firmware_image.h"

#include <QString>
#include <QStringList>

// The messages of the firmware transfer in the user's language.
struct FlashMessages {
    QString success;
    QString successTitle;
    QString failure;
    QString failureTitle;
    QString path;
    QString pathTitle;
    QString damagedTitle;
    QString stopQuestion; // closing while the loader erases or takes records
    QString chooseImage;  // file chooser title, %1 = file name
    QString lookedIn;     // before the folders searched
    QString nothingSent;
    QString noImage; // in place of the steps while no usable image is at hand, %1 = file name

    static FlashMessages forLanguage(int language);

    // The message for an image that cannot be sent, naming the file (and the line of a damaged
    // one).
    QString imageProblem(const firmware::FirmwareImage& image) const;
    // The path message naming one file (missing, unreadable, or not the image asked for).
    QString pathProblem(const QString& file) const;
    // The path message with the folders that were searched for fileName.
    QString notFound(const QString& fileName, const QStringList& folders) const;

private:
    static QString flawText(int language, firmware::ImageProblem::Flaw flaw);

    int language_ = 2;
};
