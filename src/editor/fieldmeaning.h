#pragma once

#include "checks/fieldvalue.h"
#include "monster_db/recordlayout.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

// What the editor's number boxes mean, beside their text as the user types: a chance's
// percentage, a size's, race's or element's name, a mode's flags. A box whose text does not
// fit its field's kind is marked: a warning icon whose tooltip says why, and (but for item
// ID boxes, whose item names mark them) the mark colour and the same words in the box's
// tooltip. Okay asks once before it writes such text.
class FieldMeanings : public QObject
{
    Q_OBJECT

public:
    struct Box {
        QLineEdit *box;
        LayoutField field;
    };

    explicit FieldMeanings(const QList<Box> &boxes, QObject *parent = nullptr);
    // The meanings of an editor's boxes, box k showing field k of the layout, with the
    // drop-downs and check boxes of the fields that have named values; all owned by the
    // window.
    static FieldMeanings *attach(QWidget *window, const QList<QLineEdit *> &boxes, const RecordLayout &layout);

    // The boxes as they are now are the monster as it was read (after Modify filled them):
    // Okay asks only about text typed since, so that a value the file already held does
    // not stand in the way of every edit. Its mark still shows.
    void takeAsRead();

    // A sentence for each box whose text does not fit and was typed since takeAsRead(), in
    // the boxes' order: HP holds "abc", which is not a whole number.
    QStringList unfitting() const;
    // When some such box does not fit, asks once, naming every such field, whether to
    // write them anyway. True when none is unfit or the user says yes.
    bool confirmWrite(QWidget *parent, const QString &title) const;

private:
    struct Shown {
        QLineEdit *box;
        LayoutField field;
        FieldValue::Range range;
        QString tooltip; // the box's own
        QString asRead;  // the text takeAsRead() found
        QLabel *hint = nullptr;
        QAction *mark = nullptr;
    };

    void show(Shown &shown);
    QString faultOf(const Shown &shown) const;

    std::vector<Shown> m_boxes;
};
