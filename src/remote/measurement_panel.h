#pragma once

#include <QFrame>

class Lamp;
class QLabel;
class QLineEdit;
class QPushButton;
struct RemoteTexts;
struct DecodedRecord;
struct TakenMeasurement;

// The start button, the status lamps and the result fields: what a run shows while it goes on
// and when it is over.
class MeasurementPanel : public QFrame {
    Q_OBJECT
public:
    explicit MeasurementPanel(bool demo, QWidget* parent = nullptr);

    void applyTexts(const RemoteTexts& texts);
    void setLocked(bool locked);
    // During a continuous run the start button stops it.
    void enableStop();

    void showStatus(int statusWord);
    void showActiveLamp(bool on);
    void endRun();
    void showMeasurement(const TakenMeasurement& taken);
    // A memory readout's progress: a stored slot shows its value and current, an empty one
    // "57:--", and an empty slot 0, the last one read, "----".
    void showStoredRecord(int slot, const DecodedRecord& record);

signals:
    void startClicked();
    void printClicked();

private:
    void showValue(const DecodedRecord& record);

    const bool demo_;
    QPushButton* startButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QLineEdit* valueField_ = nullptr;
    QLabel* unitLabel_ = nullptr; // the unit of the value shown, once the range lamps are dark
    QLineEdit* currentField_ = nullptr;
    QLabel* clampCurrentLabel_ = nullptr;
    QLabel* currentLabel_ = nullptr;
    QLineEdit* clampCurrentField_ = nullptr;
    QLabel* currentDiffersLabel_ = nullptr;
    Lamp* microohmLamp_ = nullptr;
    Lamp* milliohmLamp_ = nullptr;
    Lamp* risingLamp_ = nullptr;
    Lamp* holdingLamp_ = nullptr;
    Lamp* fallingLamp_ = nullptr;
    Lamp* currentDiffersLamp_ = nullptr;
    Lamp* activeLamp_ = nullptr;
};
