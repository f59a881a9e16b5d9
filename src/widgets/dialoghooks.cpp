/*
 * Keeps one replaceable handler for each of four kinds of dialog: message box, save, open and item
 * choice. Each function that asks the user looks at its handler first; when one is set, it gets
 * the request, its answer goes straight back to the caller and no window opens here. Otherwise a
 * modal Qt dialog runs and its outcome is returned in the same form. critical() and warning() go
 * through showMessage(), so the message handler sees them too.
 */
#include "widgets/dialoghooks.h"

#include <QFileDialog>
#include <QInputDialog>

namespace DialogHooks {
namespace {

// The static inside the function is made, empty, at the first call, so a setter may run at any
// time without depending on the order in which globals are initialised.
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

OpenFileHandler &openFileHandler()
{
    static OpenFileHandler handler;
    return handler;
}

ChoiceHandler &choiceHandler()
{
    static ChoiceHandler handler;
    return handler;
}

} // namespace

void setOpenFileHandler(OpenFileHandler handler)
{
    openFileHandler() = std::move(handler);
}

void setChoiceHandler(ChoiceHandler handler)
{
    choiceHandler() = std::move(handler);
}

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
    // The handler gets neither parent nor defaultButton, so it has to name the button it answers
    // with.
    if (messageHandler())
        return messageHandler()(message);
    // Over a window not shown (the main window while it starts) a box stands in the
    // screen's middle, where it centres without one.
    QWidget *over = parent && parent->window()->isVisible() ? parent : nullptr;
    QMessageBox box(message.icon, message.title, message.text, message.buttons, over);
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

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &selectedPath, const QString &filter,
                        const QString &defaultSuffix)
{
    // A handler's path is returned as it is: defaultSuffix is not added to it.
    if (saveFileHandler())
        return saveFileHandler()(caption, selectedPath, filter);
    // Built by hand because the static QFileDialog::getSaveFileName() takes no default suffix.
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(selectedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &selectedPath, const QString &filter)
{
    if (openFileHandler())
        return openFileHandler()(caption, selectedPath, filter);
    return QFileDialog::getOpenFileName(parent, caption, selectedPath, filter);
}

QString chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items, int current)
{
    if (choiceHandler())
        return choiceHandler()(title, label, items, current);
    // getItem() can return the preselected item even after a cancel, so only ok tells the two
    // apart.
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
    return ok ? chosen : QString();
}

} // namespace DialogHooks
