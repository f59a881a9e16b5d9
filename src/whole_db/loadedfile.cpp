/*
 * Keeps a snapshot of the list as file bytes and derives rows and IDs from it on demand. take()
 * replaces the snapshot, rows() parses it at the first request, and hasId() builds its set from
 * rows(); both results are kept until the next take().
 */
#include "whole_db/loadedfile.h"

#include "monster_db/monsterloader.h"
#include "monster_db/monsterwriter.h"
#include "rows/liststore.h"

#include <QBuffer>

LoadedFile::LoadedFile(int columnCount)
    : m_columnCount(columnCount)
    , m_rows(std::make_unique<ListStore>(columnCount))
{
}

LoadedFile::~LoadedFile() = default;

void LoadedFile::take(const ListStore &list)
{
    QBuffer buffer(&m_bytes);
    buffer.open(QIODevice::WriteOnly);
    MonsterWriter::write(buffer, list); // into memory: it cannot fail
    m_codecName = list.codec().name();
    // Both caches describe the previous bytes. References obtained from rows() become invalid
    // here.
    m_rows.reset();
    m_ids.reset();
}

const ListStore &LoadedFile::rows() const
{
    if (!m_rows) {
        m_rows = std::make_unique<ListStore>(m_columnCount);
        QBuffer buffer;
        buffer.setData(m_bytes);
        buffer.open(QIODevice::ReadOnly);
        // The code page noted by take() is needed to read these bytes as they were written.
        General::LoadMonsterDatabase(buffer, QStringLiteral("mob_db.txt"), *m_rows, m_codecName);
    }
    return *m_rows;
}

bool LoadedFile::hasId(QByteArrayView id) const
{
    if (!m_ids) {
        m_ids = std::make_unique<QSet<QByteArray>>();
        const ListStore &file = rows();
        m_ids->reserve(file.count());
        for (qsizetype row = 1; row <= file.count(); ++row)
            m_ids->insert(file.text(row).toByteArray());
    }
    return m_ids->contains(id.toByteArray());
}
