#include "shell/about_window.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "context/program_version.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"
#include "shell/calibration_password.h"
#include "shell/program_icon.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

AboutWindow::AboutWindow(AppContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("Frm_Version"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const TextCatalogue tr(context_.state.language, "AboutWindow");
    //: Same in French and German.
    setWindowTitle(tr("Version"));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(programIcon().pixmap(64, 64));
    //: Same in all languages: the program's name.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("ZA Dud")), this);
    //: Same in French and German.
    auto* versionCaption = new QLabel(tr("Version"), this);
    versionCaption->setObjectName(QStringLiteral("Label3"));
    auto* version = new QLabel(programVersion(), this);
    version->setObjectName(QStringLiteral("Lbl_Version"));
    // The version text can be selected, so it can be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Same in all languages.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("But_Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 2; row 2 holds nothing and only keeps a 12-pixel gap above the OK
    // button in row 3.
    layout->addWidget(image, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1, 1, 2);
    layout->addWidget(versionCaption, 1, 1);
    layout->addWidget(version, 1, 2);
    layout->addWidget(ok, 3, 0, 1, 3, Qt::AlignRight);
    layout->setColumnStretch(2, 1);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setVerticalSpacing(8);
    layout->setRowMinimumHeight(2, 12);
    setMinimumWidth(320);

    // Only controls that exist at this point are filtered, so any control added later would not
    // see the shortcut.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    const double dpi = screenDotsPerInch(parent);
    // The dialog opens 300 twips right of and below the main window's origin; at 96 dpi that is 20
    // pixels.
    const QPoint origin = context_.state.mainOriginTwips + QPoint(300, 300);
    move(twipsToPixels(origin.x(), dpi), twipsToPixels(origin.y(), dpi));
}

bool AboutWindow::handleKeyRelease(const QKeyEvent& event)
{
    // Other modifiers, such as the keypad flag, are masked off, but Alt or Meta held as well makes
    // the combination no match.
    const Qt::KeyboardModifiers held =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event.key() != Qt::Key_I || held != (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // The answer is ignored: the dialog changes nothing either way.
    calibration::askPassword(context_.prompter, context_.state.language);
    return true;
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release, so the focused control never receives it.
    if (event->type() == QEvent::KeyRelease && handleKeyRelease(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!handleKeyRelease(*event))
        QDialog::keyReleaseEvent(event);
}
