// The language switch: the time to load the translation catalogues once (at the first text of a
// language other than English), and the time to take the protocol's texts (29 entries, about the
// size of a window's) and the measurement list's 19 column titles in each language afterwards,
// which is what a language change and a window's opening cost per text table. The floor beside
// it: the English texts, which need no lookup.
#include "platform/language.h"
#include "platform/text_catalogue.h"
#include "print/print_texts.h"
#include "profile/list_columns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

template <typename Work> double microseconds(Work&& work, int runs = 200)
{
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double us = timer.nsecsElapsed() / 1e3;
        best = run == 0 ? us : std::min(best, us);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QElapsedTimer first;
    first.start();
    const bool loaded = TextCatalogue::hasCatalogue(language::German);
    out << "catalogues loaded once: " << first.nsecsElapsed() / 1e6 << " ms"
        << (loaded ? "" : " (not found!)") << "\n";

    const double floor = microseconds([] {
        const PrintTexts english = PrintTexts::forLanguage(language::English);
        Q_UNUSED(english);
    });
    for (const language::Code& code : language::Codes) {
        const double protocol = microseconds([&] { PrintTexts::forLanguage(code.value); });
        const double columns = microseconds([&] {
            for (const ListColumn& column : list_columns::measurementColumns())
                list_columns::title(column, code.value);
        });
        out << code.code << ": protocol texts " << protocol << " us (" << protocol / floor
            << "x the English texts), list column titles " << columns << " us\n";
    }
    return loaded ? 0 : 1;
}
