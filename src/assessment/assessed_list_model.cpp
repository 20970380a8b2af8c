/*
 * Shows the profile's measurement list unchanged in its first columns and appends computed
 * assessment columns after them. Rows inserted, removed or reset and any data change in the source
 * rerun assessment::assess over all measurement records into assessed_. So do a new profile, a
 * reload and new settings. Each rerun announces the extra headers and every cell as changed.
 * Source columns pass through the identity proxy. The extra columns get their own indexes with no
 * source mapping, texts from assessment_texts, and background colours for failing, unknown or
 * out-of-line results.
 */
#include "assessment/assessed_list_model.h"

#include "assessment/assessment_context.h"
#include "assessment/assessment_texts.h"
#include "profile/profile_lists.h"

#include <QColor>

AssessedListModel::AssessedListModel(ProfileLists& lists, int language, QObject* parent)
    : QIdentityProxyModel(parent), lists_(lists), language_(language)
{
    setSourceModel(lists.measurementModel());
    // Any change recomputes every row; there is no per-row update.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(sourceModel(), signal, this, [this] { recompute(); });
    connect(sourceModel(), &QAbstractItemModel::modelReset, this, [this] { recompute(); });
    connect(sourceModel(), &QAbstractItemModel::dataChanged, this, [this] { recompute(); });
}

QStringList AssessedListModel::openProfile(const QString& basePath)
{
    basePath_ = basePath;
    // With a previous source set, the context is loaded against it; otherwise it comes from the
    // profile alone.
    AssessmentContext context = previousSource_
                                    ? AssessmentContext::load(basePath, *previousSource_, language_)
                                    : AssessmentContext::load(basePath, language_);
    previous_ = std::move(context.previous);
    settings_ = std::move(context.settings);
    problems_ = context.problems;
    recompute();
    return problems_;
}

QStringList AssessedListModel::reload()
{
    if (basePath_.isEmpty())
        return {};
    const side_file::LoadResult loaded = side_file::load(basePath_, language_);
    // A reload reads only the side file's settings again; previous_ stays as it is.
    settings_ = loaded.parsed.settings;
    // Unreadable: no limit is known, so none may pass on the default of "none".
    settings_.damagedDefault = settings_.damagedDefault || !loaded.ok;
    // A failed load reports its single error as the list of problems.
    problems_ = loaded.ok ? loaded.parsed.problems : QStringList{loaded.error};
    recompute();
    return problems_;
}

void AssessedListModel::setSettings(const AssessmentSettings& settings)
{
    settings_ = settings;
    recompute();
}

void AssessedListModel::recompute()
{
    assessed_ = assessment::assess(lists_.measurementRecords(), settings_, previous_);
    // The extra headers are announced too, because their titles depend on the settings and on
    // previous_.
    emit headerDataChanged(Qt::Horizontal, firstExtraColumn(), columnCount() - 1);
    // dataChanged needs a valid range, so an empty model emits nothing.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int AssessedListModel::firstExtraColumn() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

int AssessedListModel::columnCount(const QModelIndex& parent) const
{
    // The list is flat: child indexes have no columns.
    return parent.isValid() ? 0 : firstExtraColumn() + ExtraColumnCount;
}

QModelIndex AssessedListModel::index(int row, int column, const QModelIndex& parent) const
{
    // Bounds are checked here because the extra columns do not exist in the source model.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // Source columns go through the identity proxy so that they map back; extra columns are made
    // directly, and mapToSource gives an invalid index for them.
    if (column < firstExtraColumn())
        return QIdentityProxyModel::index(row, column, parent);
    return createIndex(row, column);
}

QModelIndex AssessedListModel::sibling(int row, int column, const QModelIndex&) const
{
    // Built from index() directly, because an extra column has no source cell to pass through.
    return index(row, column);
}

QModelIndex AssessedListModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (proxyIndex.isValid() && proxyIndex.column() >= firstExtraColumn())
        return {};
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

Qt::ItemFlags AssessedListModel::flags(const QModelIndex& index) const
{
    // Extra cells can be selected but not edited.
    if (index.isValid() && index.column() >= firstExtraColumn())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

const QColor& AssessedListModel::failColour()
{
    static const QColor colour(255, 200, 200);
    return colour;
}

const QColor& AssessedListModel::warningColour()
{
    static const QColor colour(255, 225, 150);
    return colour;
}

QString AssessedListModel::extraText(int row, int extra) const
{
    // The caller guarantees row < assessed_.size(); data checks this before calling.
    const RowAssessment& result = assessed_[row];
    switch (extra) {
    case Verdict: return assessment_texts::verdictWithReasons(result, language_);
    case Limit: {
        const QList<MeasurementRecord>& records = lists_.measurementRecords();
        // The unit is read only if the records list has this row; otherwise the limit is shown
        // without one.
        const QString unit = row < records.size() ? records[row][RecordField::Unit] : QString();
        return result.limit ? assessment_texts::limitBeside(*result.limit, unit, QLocale())
                            : QString();
    }
    case Corrected: return assessment_texts::resistance(result.corrected, QLocale());
    case Deviation: return assessment_texts::deviationCell(result, language_, QLocale());
    case Previous: return assessment_texts::resistance(result.previous, QLocale());
    case Change: return assessment_texts::changeCell(result, language_, QLocale());
    }
    return {};
}

QVariant AssessedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Rows that assessed_ does not cover show the source's own data in source columns and nothing
    // in the extra ones.
    if (index.row() >= assessed_.size())
        return index.column() < firstExtraColumn() ? QIdentityProxyModel::data(index, role)
                                                   : QVariant();
    const RowAssessment& result = assessed_[index.row()];
    const int extra = index.column() - firstExtraColumn();
    // The order decides which colour wins. A high deviation or change warns in its own cell even
    // on a failing row. A fail colours the whole row, source columns included. An unknown verdict
    // marks only the verdict cell.
    if (role == Qt::BackgroundRole) {
        if ((extra == Deviation && result.unbalanced()) || (extra == Change && result.changeHigh))
            return warningColour();
        if (result.verdict == assessment::Verdict::Fail)
            return failColour();
        if (extra == Verdict && result.verdict == assessment::Verdict::Unknown)
            return warningColour();
        // Source columns otherwise keep the source's background.
        return extra < 0 ? QIdentityProxyModel::data(index, role) : QVariant();
    }
    if (extra < 0)
        return QIdentityProxyModel::data(index, role);
    if (role == Qt::DisplayRole)
        return extraText(index.row(), extra);
    // Numbers are right-aligned; only the verdict text keeps the default alignment.
    if (role == Qt::TextAlignmentRole && extra != Verdict)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QString AssessedListModel::previousTitle(bool full) const
{
    const assessment_texts::Titles titles =
        assessment_texts::titles(language_, settings_.referenceTemperature);
    // Without a previous test, the tooltip gets the full "no previous" title and the header gets
    // the plain short title.
    if (!previous_)
        return full ? titles.noPrevious : titles.previousValue;
    const QString named = assessment_texts::previousTest(*previous_, language_);
    // The short title keeps the named test up to its last " (". Example: "Test 3 (details)"
    // becomes titles.previousValue followed by " (Test 3)". A name without " (" is kept whole,
    // since left(-1) returns the entire string.
    return full ? titles.previous.arg(named)
                : titles.previousValue + QStringLiteral(" (") +
                      named.left(named.lastIndexOf(QStringLiteral(" ("))) + QLatin1Char(')');
}

QVariant AssessedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int extra = section - firstExtraColumn();
    // The previous column answers both roles: the display role gets the short title and the
    // tooltip the full one.
    if (orientation == Qt::Horizontal && extra == Previous &&
        (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return previousTitle(role == Qt::ToolTipRole);
    // Vertical headers, source columns and other roles come from the source model.
    if (orientation != Qt::Horizontal || extra < 0 || role != Qt::DisplayRole)
        return QIdentityProxyModel::headerData(section, orientation, role);
    const assessment_texts::Titles titles =
        assessment_texts::titles(language_, settings_.referenceTemperature);
    switch (extra) {
    case Verdict: return titles.verdict;
    case Limit: return titles.limit;
    case Corrected: return titles.corrected;
    case Deviation: return titles.deviation;
    case Previous: return titles.previousValue;
    case Change: return titles.change;
    }
    return {};
}
