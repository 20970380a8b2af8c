/*
 * Builds the link's four messages from the catalogue's "LinkTexts" context in the requested
 * language.
 */
#include "link/link_texts.h"

#include "platform/text_catalogue.h"

LinkTexts LinkTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "LinkTexts");
    return {tr("No communication"), tr("Error communicaion data corrupt"),
            tr("Error communication !"), tr("Error timeout communication")};
}

QString LinkTexts::noCommunicationBox(int language)
{
    return forLanguage(language).noCommunication;
}
