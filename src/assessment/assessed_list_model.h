#pragma once

#include "assessment/assessment_settings.h"
#include "assessment/row_assessment.h"

#include <QIdentityProxyModel>

class ProfileLists;

// The measurement list as the remote window shows it: the nineteen columns of the profile's
// rows unchanged, then the assessment columns (verdict, limit, corrected resistance, pole
// deviation, change against the previous test). A row above its limit is tinted red; a pole
// deviation or a change above its threshold tints that cell amber.
class AssessedListModel final : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum ExtraColumn { Verdict, Limit, Corrected, Deviation, Change, ExtraColumnCount };

    AssessedListModel(ProfileLists& lists, int language, QObject* parent = nullptr);

    // The profile at basePath was opened (empty: none is open): reads its side file and its
    // previous test. The problems of a damaged side file are returned, the rest is used.
    QStringList openProfile(const QString& basePath);
    // The side file changed (a run noted its compensation, the dialog saved).
    QStringList reload();
    void setSettings(const AssessmentSettings& settings);

    const AssessmentSettings& settings() const { return settings_; }
    const QList<RowAssessment>& assessed() const { return assessed_; }
    QString basePath() const { return basePath_; }
    QString previousTest() const { return previousBase_; }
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

    ProfileLists& lists_;
    const int language_;
    QString basePath_;
    QString previousBase_;
    AssessmentSettings settings_;
    QList<MeasurementRecord> previousRows_;
    QList<RowAssessment> assessed_;
};
