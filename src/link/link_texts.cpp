#include "link/link_texts.h"

LinkTexts LinkTexts::forLanguage(int language)
{
    if (language == 1)
        return {QStringLiteral("Keine Kommunikation"),
                QStringLiteral("Fehler Daten Kommunkation korrupt"),
                QStringLiteral("Fehler Kommunikation !"),
                QStringLiteral("Fehler Timeout Kommunikation")};
    if (language == 2)
        return {
            QStringLiteral("No communication"), QStringLiteral("Error communicaion data corrupt"),
            QStringLiteral("Error communication !"), QStringLiteral("Error timeout communication")};
    return {};
}

QString LinkTexts::noCommunicationBox(int language)
{
    return forLanguage(language == 1 ? 1 : 2).noCommunication;
}
