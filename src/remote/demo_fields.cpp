// The demo mode's entry fields: simulated measuring current and resistance.
#include "remote/remote_window.h"

#include "common/display_format.h"
#include "link/entry_values.h"
#include "measurement/demo_simulation.h"
#include "context/app_context.h"

#include <QLineEdit>

#include <cmath>

void RemoteWindow::initialiseDemoFields()
{
    // The starting values are seeded from the newest record in memory together with the settings,
    // rather than from fixed defaults.
    const DemoSeed seed = seedFromNewestRecord(context_.memory, context_.settings);
    demoResistance_ = seed.resistance;
    demoCurrent_ = seed.current;
    txtDemoWiderstand_->setText(formatPattern(demoResistance_, u"##0.###0"));
    txtDemoMessstrom_->setText(QString::number(demoCurrent_));
}

void RemoteWindow::commitDemoCurrent(bool moveFocus)
{
    // The typed text is limited to 5..600 and then rounded to whole amperes, so "612.4" becomes
    // 600 and "7.6" becomes 8. The field is then rewritten with the stored number.
    demoCurrent_ = static_cast<int>(std::nearbyint(clampValue(txtDemoMessstrom_->text(), 5, 600)));
    txtDemoMessstrom_->setText(QString::number(demoCurrent_));
    // The set-current display mirrors the committed demo current.
    txtActual_->setText(QString::number(demoCurrent_));
    if (moveFocus && txtDemoWiderstand_->isEnabled())
        txtDemoWiderstand_->setFocus();
}

void RemoteWindow::commitDemoResistance(bool moveFocus)
{
    // The resistance is limited to 0..999.9 and written back in the "##0.###0" pattern, so the
    // field always shows the value that was stored.
    demoResistance_ = clampValue(txtDemoWiderstand_->text(), 0, 999.9);
    txtDemoWiderstand_->setText(formatPattern(demoResistance_, u"##0.###0"));
    if (moveFocus && txtDemoMessstrom_->isEnabled())
        txtDemoMessstrom_->setFocus();
}
