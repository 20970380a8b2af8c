/*
 * Loads the context a profile is assessed against. It holds the side file's settings and problems,
 * and the previous test looked up through a source, which is a FolderPreviousTests one when the
 * caller gives none.
 */
#include "assessment/assessment_context.h"

AssessmentContext AssessmentContext::load(const QString& basePath, int language)
{
    return load(basePath, FolderPreviousTests(), language);
}

AssessmentContext AssessmentContext::load(const QString& basePath, const PreviousTestSource& source,
                                          int language)
{
    AssessmentContext context;
    if (basePath.isEmpty())
        return context;
    const side_file::LoadResult loaded = side_file::load(basePath, language);
    context.settings = loaded.parsed.settings;
    context.problems = loaded.parsed.problems;
    if (!loaded.ok) {
        // No limit is known then: no row may pass on the default of "none".
        context.problems.prepend(loaded.error);
        context.settings.damagedDefault = true;
    }
    // The previous test is looked up even when the side file could not be read, so a damaged side
    // file still leaves the comparison with the last test available.
    context.previous = previous_test::of(basePath, source);
    return context;
}
