#pragma once

#include <QWidget>

class AssessedListModel;
class ProfileLists;
class Prompter;
class QLabel;
class QTreeView;
struct ProfileHeader;
struct RemoteTexts;

// The open profile as the remote window shows it: the header labels ("none" while no profile is
// open), the comment list and the measurement list with their editors. Edits are refused while
// the instrument is busy, so no editor opens inside a run's wait.
class ProfileView : public QWidget {
    Q_OBJECT
public:
    ProfileView(ProfileLists& lists, Prompter& prompter, int language, QPoint mainOriginTwips,
                QWidget* parent = nullptr);

    void applyTexts(const RemoteTexts& texts);
    void showHeader(const ProfileHeader& header, const QString& headerFile);
    void clearHeader();
    void setLocked(bool locked) { locked_ = locked; }

    // Places the lists: both listWidth wide, the measurement list listHeight high from
    // measurementsTop (in this widget's coordinates). Column widths follow the first width.
    void layOut(int listWidth, int listHeight, int measurementsTop);
    QTreeView* measurementList() const { return measurements_; }
    // The measurement list's rows with their assessment columns.
    AssessedListModel& assessedModel() { return *assessed_; }
    int listWidth() const;
    int listHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listEvent(QTreeView* list, QEvent* event);
    void commentsClicked();
    void commentsDoubleClicked();
    void measurementsDoubleClicked();

    ProfileLists& lists_;
    Prompter& prompter_;
    const int language_;
    const QPoint mainOriginTwips_;
    bool locked_ = false;
    bool columnsSetUp_ = false;
    QWidget* header_ = nullptr;
    QLabel* objectIdTitle_ = nullptr;
    QLabel* objectTypeTitle_ = nullptr;
    QLabel* operatorTitle_ = nullptr;
    QLabel* nameTitle_ = nullptr;
    QLabel* objectId_ = nullptr;
    QLabel* objectType_ = nullptr;
    QLabel* operator_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* commentTitle_ = nullptr;
    QTreeView* comments_ = nullptr;
    QTreeView* measurements_ = nullptr;
    AssessedListModel* assessed_ = nullptr;
};
