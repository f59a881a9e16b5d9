#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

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
    QString informative = {}; // the details under the text
};

using MessageHandler = std::function<QMessageBox::StandardButton(const Message &)>;
using SaveFileHandler =
    std::function<QString(const QString &caption, const QString &selectedPath, const QString &filter)>;
using OpenFileHandler = SaveFileHandler;
// Returns the chosen item, or an empty string when the user cancels.
using ChoiceHandler =
    std::function<QString(const QString &title, const QString &label, const QStringList &items, int current)>;

// Installs a handler in place of the real dialog; an empty handler restores the real one.
void setMessageHandler(MessageHandler handler);
void setSaveFileHandler(SaveFileHandler handler);
void setOpenFileHandler(OpenFileHandler handler);
void setChoiceHandler(ChoiceHandler handler);

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// One OK button and the critical icon.
void critical(QWidget *parent, const QString &title, const QString &text, const QString &informative = {});
void warning(QWidget *parent, const QString &title, const QString &text, const QString &informative = {});

// Returns the chosen path, or an empty string when the user cancels. A name typed without
// an extension gets defaultSuffix, and the dialog asks before replacing a file of that name.
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &selectedPath, const QString &filter,
                        const QString &defaultSuffix = {});
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &selectedPath, const QString &filter);
// One of the items, the current one chosen at first; an empty string when the user cancels.
QString chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items, int current);

} // namespace DialogHooks
