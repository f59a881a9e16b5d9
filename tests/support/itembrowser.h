#pragma once

#include <QApplication>
#include <QDialog>
#include <QLatin1String>
#include <QTimer>

#include <functional>

// Runs action on the item browser once its modal loop runs (nullptr when no browser is
// open then), then closes it if the action did not, so that a failing test cannot hang.
inline void whenOpen(std::function<void(QDialog *)> action)
{
    QTimer::singleShot(0, qApp, [action] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (window && window->objectName() != QLatin1String("frmItmBrowser"))
            window = nullptr;
        action(window);
        if (window && window->isVisible())
            window->reject();
    });
}
