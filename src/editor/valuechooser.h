#pragma once

#include "monster_db/fieldkind.h"

#include <QObject>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

// A drop-down of the named values beside a size, race or element box, and a list of check
// boxes for the bits beside a mode box: opened by the arrow in the box, Alt+Down or F4.
// A choice writes the number into the box in the form the box holds it (decimal stays
// decimal, hex keeps its prefix, case and width); the box can always be typed in.
class ValueChooser : public QObject
{
    Q_OBJECT

public:
    static bool offersFor(FieldKind kind);

    ValueChooser(QLineEdit *box, FieldKind kind, QObject *parent = nullptr);

    // Shows the drop-down or the check boxes under the box.
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openNamedValues();
    void openModeBits();
    void write(qint64 value);
    qint64 modeNow() const;

    QLineEdit *m_box;
    FieldKind m_kind;
    QAction *m_arrow;
    QMenu *m_values = nullptr;
    QWidget *m_bits = nullptr;
};
