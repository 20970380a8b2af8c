#pragma once

#include "platform/language.h"
#include "platform/port_survey.h"
#include "shell/main_texts.h"
#include "shell/options_texts.h"

#include <QDialog>

#include <functional>

class AppContext;
class MainWindow;
class QButtonGroup;
class QLabel;
class QLineEdit;

// Frm_Optionen: the serial port, the language, the telegram log's file and the test history's
// server. OK closes the port,
// takes the choices, sets the main window's texts, opens the first port that answers (beginning
// with the chosen one) and saves the choice only when a port opened; otherwise the dialog stays.
// Cancel after such a failed OK puts back the port and language that were in use before; the
// telegram log and the history server are taken only with a choice that applied, so a failed OK
// leaves them alone; a server address that cannot be used keeps the dialog open, changing nothing.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // openSerialNumberEntry runs after the firmware button's OK succeeded.
    OptionsDialog(AppContext& context, MainWindow& main,
                  std::function<void()> openSerialNumberEntry, PortSurvey survey = PortSurvey(),
                  QWidget* parent = nullptr);

    // OK: true when a port opened and the choice was saved (the dialog is then closed).
    bool applyChoice();
    // Cancel, Esc and closing the window.
    void reject() override;

private:
    struct InUse {
        int comPort = 1;
        language::Value language = language::German;
        bool portOpen = false;
        MainTexts mainTexts;
    };

    void buildControls();
    QWidget* buildLogFrame();
    QWidget* buildHistoryFrame();
    // Whether the server field holds a postgresql:// address or nothing; the user is told why not.
    bool historyServerUsable();
    void chooseLogFile();
    qint64 logLimitBytes() const;
    // Whether the log could be written to file; the log in use goes on. False, with the user
    // told, when it cannot.
    bool logFileWritable(const QString& file);
    // Starts the log on file (or stops it for an empty one) and stores the choice; false, with
    // the user told, when the file cannot be written.
    bool applyLogFile(const QString& file);
    void showPortLines();
    void firmwareClicked();
    void restore(const InUse& before);

    AppContext& context_;
    MainWindow& main_;
    std::function<void()> openSerialNumberEntry_;
    PortSurvey survey_;
    const int openedInLanguage_;
    OptionsTexts texts_;
    QButtonGroup* ports_ = nullptr;
    QButtonGroup* languages_ = nullptr;
    QLineEdit* logFile_ = nullptr;
    QLabel* logState_ = nullptr;
    QLineEdit* historyServer_ = nullptr;
    std::optional<InUse> beforeFailedChoice_;
};
