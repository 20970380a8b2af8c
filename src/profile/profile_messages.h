#pragma once

#include "platform/bounded_file.h"
#include "platform/lock_holder.h"
#include "platform/prompter.h"
#include "profile/profile_files.h"

#include <optional>

// The messages about profile files, by language (1 German, 2 English). The window's messages of
// other languages stay empty; the message about a file that could not be written falls back to
// English, because it tells the user that data is not saved.
namespace profile_messages {

// "Die Datei mit der Erweiterung .mvs ist beschädigt" / "The file with the extention .mvs is
// corrupt", title "Datei beschädigt!" / "File corrupt!", critical.
Prompter::Message corruptFile(const QString& extension, int language);
// A file that was not read at all (not a regular file, or too large), named with the reason.
Prompter::Message refusedFile(const bounded_file::Content& refusal, int language);

// Yes/No/Cancel: "Es wurden Daten geändert, speichern?" / "Data has been changed, save?".
Prompter::Message saveChangedQuestion(int language);

// Names the file, the system's reason, and that the previous file is unchanged; critical.
Prompter::Message writeFailed(const profile_files::WriteResult& result, int language);

// The profile is being changed by another program (named when known), so it is not opened here;
// exclamation.
Prompter::Message profileInUse(const QString& basePath, const std::optional<LockHolder>& holder,
                               int language);

} // namespace profile_messages
