/*
 * Sorts measuring points into groups of poles. group drops repeated names by
 * row_reading::pointKey, gives the user-named groups their points, then, when autoGroups is on,
 * runs groupByMarks twice over the points still open: first with the longer marks (L, Ph, Pole),
 * then with single letters. Each pass removes the points it places from the shared open list, so a
 * point joins one group at most. marksIn finds candidate marks with the patterns of markSets, and
 * withoutMark turns a name into the key that partners share.
 */
#include "assessment/pole_groups.h"

#include "assessment/row_reading.h"

#include <QHash>
#include <QRegularExpression>

namespace pole_groups {

namespace {

// One place in a name where a phase mark could stand.
struct Mark {
    // Index into markSets(); it also ends up in withoutMark's placeholder, so partners must carry
    // marks of the same set.
    int set = 0;         // which marks go together
    bool letter = false; // a single letter: counts only with a partner
    qsizetype start = 0;
    qsizetype length = 0;
    QString which; // the mark itself, normalised ("1", "B")
};

struct MarkSet {
    QRegularExpression pattern;
    bool letter;
};

// The longer marks first: they are tried before the single letters.
const QList<MarkSet>& markSets()
{
    const auto bounded = [](const char* mark) {
        return QRegularExpression(
            QStringLiteral("(?<=^|[\\s\\-_/.])(%1)(?=$|[\\s\\-_/.])").arg(QLatin1String(mark)),
            QRegularExpression::CaseInsensitiveOption);
    };
    // Built once; the order of the list fixes each set's index.
    static const QList<MarkSet> sets{
        {bounded("L([123])"), false},       {bounded("Ph([123])"), false},
        {bounded("Pole? ?([123])"), false}, {bounded("([UVW])"), true},
        {bounded("([RST])"), true},         {bounded("([ABC])"), true},
    };
    return sets;
}

bool isAutomaticName(const QString& name)
{
    // "Mp:12", "Mpi:3" and "Mp:" match; the match is case-sensitive.
    static const QRegularExpression automatic(QStringLiteral("^Mpi?:\\d*$"));
    return automatic.match(name).hasMatch();
}

QList<Mark> marksIn(const QString& name)
{
    QList<Mark> marks;
    if (isAutomaticName(name))
        return marks;
    const QList<MarkSet>& sets = markSets();
    for (int set = 0; set < sets.size(); ++set) {
        // A name can carry several marks of several sets: "Q1 L1 A" yields an L mark and an A
        // letter mark, each a separate candidate.
        auto found = sets[set].pattern.globalMatch(name);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            // start and length cover the whole mark; which is upper-cased, so "l1" and "L1" both
            // give "1".
            marks.append({set, sets[set].letter, match.capturedStart(1), match.capturedLength(1),
                          match.captured(2).toUpper()});
        }
    }
    return marks;
}

// The name with the mark taken out, as names are compared.
QString withoutMark(const QString& name, const Mark& mark)
{
    QString rest = name;
    // The placeholder holds the set index: "Q1 L1" and "Q1 L2" give the same rest, while "Q1 Ph2"
    // gets another and does not pair with them.
    rest.replace(mark.start, mark.length, QStringLiteral("\x01%1\x01").arg(mark.set));
    return row_reading::pointKey(rest);
}

// Groups the rule forms among points (trimmed, each once), by marks of one kind (the longer
// ones, then the letters); the points it placed are taken out of `open`.
QList<PoleGroup> groupByMarks(QStringList& open, bool letters)
{
    struct Candidate {
        QString point;
        Mark mark;
    };
    QHash<QString, QList<Candidate>> byRest;
    // Rests are kept in the order they were first met, so groups come out in the order of the
    // points rather than in hash order.
    QStringList order;
    for (const QString& point : std::as_const(open))
        for (const Mark& mark : marksIn(point)) {
            if (mark.letter != letters)
                continue;
            const QString rest = withoutMark(point, mark);
            if (!byRest.contains(rest))
                order.append(rest);
            byRest[rest].append({point, mark});
        }
    QList<PoleGroup> groups;
    for (const QString& rest : std::as_const(order)) {
        QList<Candidate> members;
        QStringList marks;
        for (const Candidate& candidate : byRest.value(rest))
            if (open.contains(candidate.point)) {
                members.append(candidate);
                marks.append(candidate.mark.which);
            }
        marks.removeDuplicates();
        // A group needs at least two different marks; a lone "Q1 A" forms none.
        if (marks.size() < 2)
            continue;
        PoleGroup group;
        const Candidate& first = members.first();
        group.name =
            QString(first.point).replace(first.mark.start, first.mark.length, QStringLiteral("*"));
        for (const Candidate& member : members) {
            group.points.append(member.point);
            open.removeAll(member.point);
        }
        groups.append(group);
    }
    return groups;
}

} // namespace

bool hasPhaseMark(const QString& point)
{
    // Any mark counts here, also a single letter that has no partner.
    return !marksIn(point.trimmed()).isEmpty();
}

Grouping group(const QStringList& points, const AssessmentSettings& settings)
{
    Grouping grouping;
    QStringList open;
    QStringList openKeys;
    for (const QString& point : points) {
        const QString name = point.trimmed();
        // Points are compared by pointKey; the first trimmed spelling of each is kept.
        if (!name.isEmpty() && !openKeys.contains(row_reading::pointKey(name))) {
            open.append(name);
            openKeys.append(row_reading::pointKey(name));
        }
    }
    for (const PoleGroup& named : settings.groups) {
        PoleGroup present{named.name.trimmed(), {}};
        for (const QString& member : named.points) {
            // Members the user named that are not among the points, or were taken by an earlier
            // named group, are skipped.
            const qsizetype at = openKeys.indexOf(row_reading::pointKey(member));
            if (at < 0)
                continue;
            present.points.append(open.takeAt(at));
            openKeys.removeAt(at);
        }
        // A named group with none of its points present is left out.
        if (!present.points.isEmpty())
            grouping.groups.append(present);
    }
    // With the rule off, ungrouped stays empty as well.
    if (!settings.autoGroups)
        return grouping;
    grouping.groups += groupByMarks(open, false);
    grouping.groups += groupByMarks(open, true);
    // What is still open and carries a mark, such as a lone "Q3 L1", is listed as ungrouped.
    for (const QString& point : std::as_const(open))
        if (hasPhaseMark(point))
            grouping.ungrouped.append(point);
    return grouping;
}

} // namespace pole_groups
