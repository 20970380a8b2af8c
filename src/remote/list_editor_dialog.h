#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the two list editors share: text fields above "Save" and "Cancel", Enter saves from any
// control and Esc cancels, and the dialog opens at the main window's position plus 600 twips.
// Saving is refused, with a line naming them, while a field holds characters that the profile
// files cannot hold.
class ListEditorDialog : public QDialog {
    Q_OBJECT
public:
    void accept() override;

protected:
    // The subclass gives the window its title.
    ListEditorDialog(const QString& objectName, int language, QPoint mainOriginTwips,
                     QWidget* parent);

    QLabel* addLabel(const QString& objectName, const QString& text);
    // The field opens with the caret at 0 and the whole text selected. Typing stops at
    // maxLength; a longer text that is already there is shown whole, never cut.
    QLineEdit* addField(const QString& objectName, const QString& text, int maxLength);

private:
    QPushButton* addButton(const QString& objectName, const QString& text);
    void hideRefusalOnceStorable();

    int language_;
    QVBoxLayout* fieldLayout_;
    QList<QLineEdit*> fields_;
    QLabel* refusal_;
};
