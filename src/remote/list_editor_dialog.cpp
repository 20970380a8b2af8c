/*
 * Builds a modal dialog whose subclasses add label and field rows above a Save and Cancel row.
 * accept checks every field for characters that cannot be stored and either closes or shows a
 * refusal line naming them. While that line shows, each edit rechecks all fields and hides it once
 * none holds such a character. The dialog is placed down and right of the main window's origin by
 * a fixed offset, converted from twips to pixels at the parent's screen DPI.
 */
#include "remote/list_editor_dialog.h"

#include "common/twips.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"
#include "profile/storable_fields.h"
#include "profile/storable_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
// Both axes get this offset; at 1440 twips to the inch, 600 twips is five twelfths of an inch.
constexpr int OffsetFromMainTwips = 600;
} // namespace

// The button is owned by the dialog but not laid out here; the constructor puts both buttons into
// their own row.
QPushButton* ListEditorDialog::addButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    return button;
}

ListEditorDialog::ListEditorDialog(const QString& objectName, int language, QPoint mainOriginTwips,
                                   QWidget* parent)
    : QDialog(parent), language_(language), fieldLayout_(new QVBoxLayout),
      refusal_(new QLabel(this))
{
    setObjectName(objectName);
    setModal(true);

    const TextCatalogue tr(language, "ListEditorDialog");
    QPushButton* save = addButton(QStringLiteral("But_Save"), tr("&Save"));
    save->setDefault(true);
    QPushButton* cancel = addButton(QStringLiteral("But_Cancel"), tr("&Cancel"));
    // Enter saves even while "Cancel" has the focus; Esc is the way to cancel.
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    refusal_->setObjectName(QStringLiteral("Lbl_Unstorable"));
    refusal_->setWordWrap(true);
    // Hidden until accept refuses; hideRefusalOnceStorable hides it again.
    refusal_->hide();
    auto* layout = new QVBoxLayout(this);
    // fieldLayout_ was made without a parent, and adding it here gives it its owner; rows the
    // subclass adds later land above the refusal line and the buttons.
    layout->addLayout(fieldLayout_);
    layout->addWidget(refusal_);
    layout->addLayout(buttons);

    const double dpi = screenDotsPerInch(parent);
    move(twipsToPixels(mainOriginTwips.x() + OffsetFromMainTwips, dpi),
         twipsToPixels(mainOriginTwips.y() + OffsetFromMainTwips, dpi));
}

QLabel* ListEditorDialog::addLabel(const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    fieldLayout_->addWidget(label);
    return label;
}

QLineEdit* ListEditorDialog::addField(const QString& objectName, const QString& text, int maxLength)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    // QLineEdit would cut a longer text on setText; saving it unchanged must not lose its end.
    field->setMaxLength(std::max(maxLength, int(text.size())));
    field->setText(text);
    // Selecting backwards from the end over the whole length selects everything and leaves the
    // caret at 0; an empty text selects nothing.
    field->setSelection(int(text.size()), -int(text.size()));
    fieldLayout_->addWidget(field);
    fields_.append(field);
    // Each edit rechecks, so the refusal goes away as soon as the last bad character is removed.
    connect(field, &QLineEdit::textChanged, this, &ListEditorDialog::hideRefusalOnceStorable);
    return field;
}

void ListEditorDialog::accept()
{
    // All fields are checked together; only an empty result lets the dialog close as Accepted,
    // otherwise it stays open.
    const QStringList unstorable = markUnstorableCharacters(fields_);
    if (unstorable.isEmpty()) {
        QDialog::accept();
        return;
    }
    refusal_->setText(storable_text::refusalText(unstorable, language_));
    refusal_->show();
    // The wrapped line needs more height than the dialog had without it.
    layout()->activate();
    // Activating the layout first makes the height for the current width include the newly shown
    // wrapped label; the dialog only grows here, never shrinks.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void ListEditorDialog::hideRefusalOnceStorable()
{
    // Nothing to do while no refusal is shown; otherwise it stays until every field is storable,
    // not just the one edited.
    if (refusal_->isHidden())
        return;
    for (const QLineEdit* field : std::as_const(fields_))
        if (!storable_text::unstorableCharacters(field->text()).isEmpty())
            return;
    refusal_->hide();
}
