#pragma once

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;
struct RemoteTexts;

// The six preset rows: a current field, its button and its immediate-start box. The presets and
// boxes are kept in the settings store (section "DUZ_Remote"); an entry is limited to the
// instrument's maximum current when Enter is pressed or the field is left.
class PresetPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Count = 6;

    explicit PresetPanel(QWidget* parent = nullptr);

    void applyTexts(const RemoteTexts& texts);
    void load(const SettingsStore& settings);
    void store(SettingsStore& settings) const;

    int preset(int index) const { return presets_[index]; }
    // The text typed into the field of this index when the instrument could not take it as it
    // stood (the field then shows what it gets); once, so a second click runs as usual.
    std::optional<QString> takeAdjustedEntry(int index);
    bool immediateStart(int index) const;
    // The limit for entries: 200 A or 600 A by model, 600 A in demo mode.
    void setMaximumCurrent(int amperes) { maximumCurrent_ = amperes; }
    void setLocked(bool locked);

signals:
    void presetChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitField(int index, bool moveFocus);

    std::array<int, Count> presets_{};
    std::array<std::optional<QString>, Count> adjustedEntries_{};
    int maximumCurrent_ = 200;
    QLabel* title_ = nullptr;
    std::array<QLineEdit*, Count> fields_{};
    std::array<QPushButton*, Count> buttons_{};
    std::array<QCheckBox*, Count> immediateBoxes_{};
};
