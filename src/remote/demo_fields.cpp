// The demo mode's entry fields: simulated measuring current and resistance.
#include "remote/remote_window.h"

#include "common/display_format.h"
#include "link/entry_values.h"
#include "link/instrument_memory.h"
#include "remote/instrument_words.h"
#include "remote/simulated_record_decoder.h"
#include "shell/app_context.h"

#include <QLineEdit>

#include <cmath>

void RemoteWindow::initialiseDemoFields()
{
    InstrumentMemory& memory = context_.memory;
    const int newest = newestSimulatedRecord(memory.mirrorWord(word::RecordCount));
    const int firstKey = simulatedRecordFirstKey(newest);
    const QString section = QString::fromLatin1(InstrumentMemory::MirrorSection);
    const QString reading = context_.settings.get(section, QString::number(firstKey));
    const QString unit = context_.settings.get(section, QString::number(firstKey + 1));
    double resistance = parseStoredNumber(reading).value_or(0.0);
    if (unit != QLatin1String("mOhm"))
        resistance /= 1000.0; // stored in microohm
    int current = memory.mirrorWord(firstKey + 2);
    if (current < 5 || current > 600)
        current = 200;
    if (resistance < 0.0001 || resistance > 999.9)
        resistance = 0.3;
    demoResistance_ = resistance;
    demoCurrent_ = current;
    txtDemoWiderstand_->setText(formatPattern(demoResistance_, u"##0.###0"));
    txtDemoMessstrom_->setText(QString::number(demoCurrent_));
}

void RemoteWindow::commitDemoCurrent(bool moveFocus)
{
    demoCurrent_ = static_cast<int>(std::nearbyint(clampValue(txtDemoMessstrom_->text(), 5, 600)));
    txtDemoMessstrom_->setText(QString::number(demoCurrent_));
    txtActual_->setText(QString::number(demoCurrent_));
    if (moveFocus && txtDemoWiderstand_->isEnabled())
        txtDemoWiderstand_->setFocus();
}

void RemoteWindow::commitDemoResistance(bool moveFocus)
{
    demoResistance_ = clampValue(txtDemoWiderstand_->text(), 0, 999.9);
    txtDemoWiderstand_->setText(formatPattern(demoResistance_, u"##0.###0"));
    if (moveFocus && txtDemoMessstrom_->isEnabled())
        txtDemoMessstrom_->setFocus();
}
