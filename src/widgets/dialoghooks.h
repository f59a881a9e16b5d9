#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box and file dialog of the program goes through here, so that tests
// can answer them without a modal loop.
namespace DialogHooks {

struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QString informative; // the details under the text
};

using MessageHandler = std::function<QMessageBox::StandardButton(const Message &)>;
using SaveFileHandler = std::function<QString(const QString &caption, const QString &selectedPath,
                                              const QString &filter)>;

// Installs a handler in place of the real dialog; an empty handler restores the real one.
void setMessageHandler(MessageHandler handler);
void setSaveFileHandler(SaveFileHandler handler);

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// One OK button and the critical icon.
void critical(QWidget *parent, const QString &title, const QString &text, const QString &informative = {});
void warning(QWidget *parent, const QString &title, const QString &text, const QString &informative = {});

// Returns the chosen path, or an empty string when the user cancels.
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &selectedPath,
                        const QString &filter);

} // namespace DialogHooks
