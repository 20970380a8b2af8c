#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct InstrumentPanel;
struct RemoteTexts;

// The instrument's own settings: the CT sensitivity with its button, the option switches, the
// current the instrument is set to and its firmware number. It shows what the session read; a
// click asks the session to write and is shown once the instrument took it.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPanel(bool demo, QWidget* parent = nullptr);

    void applyTexts(const RemoteTexts& texts);
    void showPanel(const InstrumentPanel& panel);
    void showClampSensitivity(int raw);
    void showActualCurrent(const QString& text);
    QString clampSensitivityEntry() const;
    void showClampSensitivityText(const QString& text);
    void setLocked(bool locked);

signals:
    void optionClicked(int bit, bool on);
    void clampClicked(bool on);
    // The sensitivity button, or Enter in its field.
    void clampSensitivityEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFirmware(int firmware);

    const bool demo_;
    QLabel* sensitivityLabel_ = nullptr;
    QLineEdit* sensitivityField_ = nullptr;
    QPushButton* sensitivityButton_ = nullptr;
    QCheckBox* continuousBox_ = nullptr;
    QCheckBox* twelveHourBox_ = nullptr;
    QCheckBox* monthFirstBox_ = nullptr;
    QCheckBox* buzzerBox_ = nullptr;
    QCheckBox* temperatureCompensationBox_ = nullptr;
    QCheckBox* printAllBox_ = nullptr;
    QCheckBox* clampBox_ = nullptr;
    std::vector<std::pair<QCheckBox*, int>> optionBoxes_;
    QLabel* actualCurrentLabel_ = nullptr;
    QLineEdit* actualCurrentField_ = nullptr;
    QLabel* firmwareLabel_ = nullptr;
    QLabel* firmwareValue_ = nullptr;
};
