#include "widgets/dialoghooks.h"

#include <QFileDialog>

namespace DialogHooks {
namespace {

MessageHandler &messageHandler()
{
    static MessageHandler handler;
    return handler;
}

SaveFileHandler &saveFileHandler()
{
    static SaveFileHandler handler;
    return handler;
}

} // namespace

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void setSaveFileHandler(SaveFileHandler handler)
{
    saveFileHandler() = std::move(handler);
}

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message,
                                        QMessageBox::StandardButton defaultButton)
{
    if (messageHandler())
        return messageHandler()(message);
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setInformativeText(message.informative);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void critical(QWidget *parent, const QString &title, const QString &text, const QString &informative)
{
    showMessage(parent, {QMessageBox::Critical, title, text, QMessageBox::Ok, informative});
}

void warning(QWidget *parent, const QString &title, const QString &text, const QString &informative)
{
    showMessage(parent, {QMessageBox::Warning, title, text, QMessageBox::Ok, informative});
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &selectedPath,
                        const QString &filter)
{
    if (saveFileHandler())
        return saveFileHandler()(caption, selectedPath, filter);
    return QFileDialog::getSaveFileName(parent, caption, selectedPath, filter);
}

} // namespace DialogHooks
