/*
 * Collects the unstorable characters of several line edits in one pass over their joined text. It
 * then puts the focus on the first field holding one, with that character selected.
 */
#include "profile/storable_fields.h"

#include "profile/storable_text.h"

#include <QLineEdit>

QStringList markUnstorableCharacters(const QList<QLineEdit*>& fields)
{
    QStringList texts;
    for (const QLineEdit* field : fields)
        texts.append(field->text());
    // A tab joins the fields: it is storable and ends no character.
    const QStringList unstorable = storable_text::unstorableCharacters(texts.join(u'\t'));
    for (QLineEdit* field : fields) {
        const QStringList found = storable_text::unstorableCharacters(field->text());
        if (found.isEmpty())
            continue;
        field->setFocus();
        // The selection starts at the first occurrence of that field's first unstorable character
        // and spans its UTF-16 length, two units for a surrogate pair.
        field->setSelection(int(field->text().indexOf(found.first())), int(found.first().size()));
        break;
    }
    return unstorable;
}
