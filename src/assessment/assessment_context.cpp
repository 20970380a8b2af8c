#include "assessment/assessment_context.h"

#include "assessment/previous_test.h"
#include "profile/profile_files.h"

AssessmentContext AssessmentContext::load(const QString& basePath)
{
    AssessmentContext context;
    if (basePath.isEmpty())
        return context;
    const side_file::LoadResult loaded = side_file::load(basePath);
    context.settings = loaded.parsed.settings;
    context.problems = loaded.parsed.problems;
    if (!loaded.ok)
        context.problems.prepend(loaded.error);
    context.previousBase = previous_test::find(basePath);
    if (!context.previousBase.isEmpty()) {
        const profile_files::LoadResult previous =
            profile_files::loadProfileFiles(context.previousBase, profile_files::OpenThreshold);
        if (previous.status == profile_files::LoadStatus::Loaded)
            context.previousRows = previous.content.rows;
        else
            context.previousBase.clear();
    }
    return context;
}
