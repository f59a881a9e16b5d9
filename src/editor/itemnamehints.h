#pragma once

#include "item_db/itemnames.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

// The item's name beside the ID in each of the editor's item boxes, as the user types:
// in a label of the window placed for it, the whole name in its tooltip and the box's. An ID the item database lacks
// is marked by the colour of its text and a question mark in the name's place, and says
// so in its tooltip. The names are read
// anew by `load` when asked, and again whenever the item database's file changes.
class ItemNameHints : public QObject
{
    Q_OBJECT

public:
    using Loader = std::function<ItemNames(QString *path)>;

    // The names show in the labels, one a box, made by makeLabel and placed beside them.
    ItemNameHints(const std::vector<QLineEdit *> &boxes, const std::vector<QLabel *> &labels,
                  QObject *parent = nullptr);

    // A name label for the box, of the hints' look, to place beside it.
    static QLabel *makeLabel(QLineEdit *box);
    // The width a layout keeps for an item's name in the hints' font of the box.
    static int nameRoom(const QLineEdit *box);

    void setLoader(Loader load) { m_load = std::move(load); }
    // Reads the item database again and shows its names; its file is watched from then on.
    void reload();
    // While the boxes are not shown: the next reload() reads the file anyway.
    void stopWatching();

    static QString missingText(const QString &id);

private:
    void show(size_t i);

    std::vector<QLineEdit *> m_boxes;
    std::vector<QLabel *> m_labels;
    Loader m_load;
    ItemNames m_names;
    QFileSystemWatcher m_watcher; // the file, and its folder for when it is made again
    QString m_path;
};
