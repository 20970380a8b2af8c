/*
 * Keeps the state of one print job: start opens it on page 1, choose and cancel set the answer,
 * and end closes it and reports whether it came out whole.
 */
#include "print/print_job.h"

bool PrintJob::start(const QString& name)
{
    if (active_)
        return false;
    active_ = true;
    choice_ = PrintChoice::Nothing;
    pageNo_ = 1;
    name_ = name;
    return true;
}

void PrintJob::choose(PrintChoice choice)
{
    if (active_ && !stopped() && choice != PrintChoice::Nothing)
        choice_ = choice;
}

bool PrintJob::nextPage()
{
    if (!printing())
        return false;
    // The page count goes up in both print modes; only ThisPage makes the caller ask.
    ++pageNo_;
    return choice_ == PrintChoice::ThisPage;
}

void PrintJob::cancel()
{
    if (active_)
        choice_ = PrintChoice::Cancelled;
}

bool PrintJob::end()
{
    const bool whole = printing();
    active_ = false;
    return whole;
}
