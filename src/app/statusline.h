#pragma once

#include "rows/lineendstyle.h"

#include <QStatusBar>

class QLabel;

// The main window's status bar: which file is open, its record layout, code page and line
// ends, and "Modified" while edits are unsaved.
class StatusLine : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    void showFile(const QString &path, const QString &codePage, LineEndStyle lineEnds);
    void showModified(bool modified);
    void showLayout(const QString &name, int fieldCount);

    static QString lineEndText(LineEndStyle style);

private:
    QLabel *m_lblFilePath;
    QLabel *m_lblLayout;
    QLabel *m_lblCodePage;
    QLabel *m_lblLineEnds;
    QLabel *m_lblModified;
};
