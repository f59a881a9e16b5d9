#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <memory>

class ListStore;

// The monster file as it was loaded or last saved, kept to tell what the list changed
// since: its bytes, read into rows only when asked.
class LoadedFile
{
public:
    explicit LoadedFile(int columnCount);
    ~LoadedFile();

    // The list as it is now is what the file holds: after a load or a save.
    void take(const ListStore &list);
    const ListStore &rows() const;
    // Whether the file has a record of that ID: a row of another ID was added since.
    bool hasId(QByteArrayView id) const;

private:
    int m_columnCount;
    QByteArray m_bytes;
    QString m_codecName;
    mutable std::unique_ptr<ListStore> m_rows;
    mutable std::unique_ptr<QSet<QByteArray>> m_ids;
};
