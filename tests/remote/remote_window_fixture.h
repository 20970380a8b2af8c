#pragma once

#include "remote/remote_window.h"
#include "simulated_instrument.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

// The remote-control window opened on the simulated instrument (or in demo mode), shown
// offscreen, with its settings read back.
struct RemoteWindowFixture : SimulatedInstrument {
    std::unique_ptr<RemoteWindow> window;

    bool open(bool demo = false, int languageNumber = 1)
    {
        if (!context && !start())
            return false;
        context->state.demoActive = demo;
        context->state.language = language::fromNumber(languageNumber);
        window = std::make_unique<RemoteWindow>(*context);
        window->show();
        // The read-back starts once the window is shown.
        return QTest::qWaitFor([&] { return !window->isBusy(); }, 10000);
    }

    // Runs take a fifth of their time; the link gives up sooner (with room for a loaded machine,
    // where a spurious retry would change the telegrams a test counts).
    void quicken()
    {
        window->session().setTimerScale(0.2);
        link().setTiming({100, 200});
    }

    template <typename T = QWidget> T* control(const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) { return control<QLineEdit>(name)->text(); }

    void click(const char* name)
    {
        QAbstractButton* button = control<QAbstractButton>(name);
        QVERIFY2(button, name);
        QVERIFY2(button->isEnabled(), name);
        button->click();
    }

    // Types into an entry field and presses Enter there.
    void enter(const char* name, const QString& text)
    {
        QLineEdit* field = control<QLineEdit>(name);
        field->setFocus();
        field->selectAll();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};
