#pragma once

#include <QLineEdit>
#include <QPushButton>

// Small helpers for building the remote window's controls under their design names.
namespace widgets {

template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Enter belongs to the entry fields, never to a default button.
inline QPushButton* button(const char* name)
{
    auto* b = named(new QPushButton, name);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

inline QLineEdit* readOnlyField(const char* name)
{
    auto* field = named(new QLineEdit, name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// A short right-aligned number field.
inline QLineEdit* numberField(const char* name, int maximumWidth)
{
    auto* field = named(new QLineEdit, name);
    field->setMaximumWidth(maximumWidth);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// Enter (either key) in a key event.
inline bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace widgets
