#pragma once

#include <QLatin1String>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QtGlobal>

// A window's control by its object name, as a user finds it by its caption. A window
// without it is a broken fixture: the test stops there and names the control.
template<typename Widget>
Widget *child(const QObject *window, const char *name)
{
    Widget *found = window ? window->findChild<Widget *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no control \"%s\" of the expected kind in %s", name,
               window ? qPrintable(window->objectName()) : "a window that is not there");
    return found;
}

// The same for a control that may be absent: nullptr then.
template<typename Widget>
Widget *childOrNull(const QObject *window, const char *name)
{
    return window ? window->findChild<Widget *>(QLatin1String(name)) : nullptr;
}

template<typename Widget>
Widget *child(const QObject *window, const QString &name)
{
    return child<Widget>(window, qPrintable(name));
}

// Box k of the editor and the kth "..." button beside its item boxes.
inline QLineEdit *propertyBox(const QObject *editor, int k)
{
    return child<QLineEdit>(editor, QStringLiteral("txtProperty%1").arg(k));
}

// The editor's box a user finds by its caption; nullptr when none or several have it.
inline QLineEdit *boxCaptioned(const QObject *editor, const QString &caption)
{
    QLineEdit *found = nullptr;
    for (QLineEdit *box : editor->findChildren<QLineEdit *>())
        if (box->accessibleName() == caption && box->objectName().startsWith(QLatin1String("txtProperty")))
            found = found ? nullptr : box;
    return found;
}

inline QPushButton *itemButton(const QObject *editor, int i)
{
    return child<QPushButton>(editor, QStringLiteral("btnItmBrowser%1").arg(i));
}
