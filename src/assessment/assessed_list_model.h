#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"

#include <QIdentityProxyModel>

class ProfileLists;

// The measurement list as the remote window shows it: the nineteen columns of the profile's
// rows unchanged, then the assessment columns (verdict with what could not be used, limit,
// corrected resistance, pole deviation, the previous test's value and the change against it). A
// row above its limit is tinted red, an unknown verdict amber; a failed pole balance or a change
// above its threshold tints that cell amber.
class AssessedListModel final : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum ExtraColumn { Verdict, Limit, Corrected, Deviation, Previous, Change, ExtraColumnCount };

    AssessedListModel(ProfileLists& lists, int language, QObject* parent = nullptr);

    // The profile at basePath was opened (empty: none is open): reads its side file and its
    // previous test. The problems of a damaged side file are returned, the rest is used.
    QStringList openProfile(const QString& basePath);
    // Where the previous test is looked up from the next open on (the caller keeps it); without
    // one, in the profile's folder.
    void setPreviousTestSource(const PreviousTestSource* source) { previousSource_ = source; }
    // The side file changed (a run noted its compensation, the dialog saved).
    QStringList reload();
    void setSettings(const AssessmentSettings& settings);

    const AssessmentSettings& settings() const { return settings_; }
    const QList<RowAssessment>& assessed() const { return assessed_; }
    QString basePath() const { return basePath_; }
    const std::optional<PreviousTest>& previousTest() const { return previous_; }
    // What of the side file could not be used, as the last open or reload found it.
    const QStringList& problems() const { return problems_; }
    int firstExtraColumn() const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static const QColor& failColour();
    static const QColor& warningColour();

private:
    void recompute();
    QString extraText(int row, int extra) const;
    // "Previous (Q12 of 2025-03-14)"; in full with the file name for the tooltip.
    QString previousTitle(bool full) const;

    ProfileLists& lists_;
    const int language_;
    QString basePath_;
    AssessmentSettings settings_;
    std::optional<PreviousTest> previous_;
    const PreviousTestSource* previousSource_ = nullptr;
    QStringList problems_;
    QList<RowAssessment> assessed_;
};
