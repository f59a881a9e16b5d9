#pragma once

#include "item_db/itemnames.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

// The item's name beside the ID in each of the editor's item boxes, as the user types:
// in the box's right part, the whole name in its tooltip. An ID the item database lacks
// is marked by the colour of its text and a question mark in the name's place, and says
// so in its tooltip. The names are read
// anew by `load` when asked, and again whenever the item database's file changes.
class ItemNameHints : public QObject
{
    Q_OBJECT

public:
    using Loader = std::function<ItemNames(QString *path)>;

    ItemNameHints(const std::vector<QLineEdit *> &boxes, QObject *parent = nullptr);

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
