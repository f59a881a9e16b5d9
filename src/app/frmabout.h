#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The About window: the program's name, version, author and date, and an Okay button
// that closes it. Command1 is its only control that takes the focus.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Creates an About window, shows it modally over the whole program, and discards
    // it when it closes, by Okay or its close box.
    static void showModal(QWidget *parent);

    // The author's name after "Designed by ", a setting of the build (ZORVANE_AUTHOR).
    static QString authorName();

private Q_SLOTS:
    void Command1_Click();

private:
    struct Caption;
    void addLabel(const Caption &caption);
    void fixClientSize();

    QPushButton *Command1;
};
