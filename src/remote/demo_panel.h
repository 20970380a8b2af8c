#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class RemoteSession;
struct RemoteTexts;

// The demo mode's fields: the simulated measuring current (5..600 A) and resistance
// (0..999.9 mOhm) that the next demo run measures. Shown only in demo mode.
class DemoPanel : public QWidget {
    Q_OBJECT
public:
    DemoPanel(RemoteSession& session, QWidget* parent = nullptr);

    void applyTexts(const RemoteTexts& texts);
    void setLocked(bool locked);
    void showCurrent(int amperes);

signals:
    // The simulated current was entered (the window shows it as the set current).
    void currentCommitted(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitCurrent(bool moveFocus);
    void commitResistance(bool moveFocus);

    RemoteSession& session_;
    QLabel* titleLabel_ = nullptr;
    QLabel* currentLabel_ = nullptr;
    QLabel* resistanceLabel_ = nullptr;
    QLineEdit* currentField_ = nullptr;
    QLineEdit* resistanceField_ = nullptr;
};
