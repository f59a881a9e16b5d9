/*
 * Generates the monster and item databases in memory, writes them into the temporary folder and
 * keeps their sizes for throughput figures. The first step that fails leaves its reason in m_error
 * and ends the construction before the object is registered, so current() may be called only after
 * a construction that succeeded and while that object lives. The million-record file is not part
 * of construction and is made on request.
 */
#include "benchfiles.h"

#include "databasegenerator.h"

#include <QDir>
#include <QFile>

namespace {
const BenchFiles *currentFiles = nullptr;
constexpr int MillionRecords = 1000000;
} // namespace

BenchFiles::BenchFiles()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("Cannot make a temporary folder: %1").arg(m_folder.errorString());
        return;
    }
    const QByteArray monsters = DatabaseGenerator::monsterDatabase(DatabaseGenerator::MaximalRecords);
    const QByteArray shiftJisMonsters = DatabaseGenerator::monsterDatabase(DatabaseGenerator::MaximalRecords, "\n",
                                                                           DatabaseGenerator::JNames::ShiftJis);
    const QByteArray items = DatabaseGenerator::itemDatabase(DatabaseGenerator::MaximalRecords);
    if (!write(monsterPath(), monsters, &m_error) || !write(shiftJisMonsterPath(), shiftJisMonsters, &m_error)
        || !write(itemPath(), items, &m_error))
        return;
    m_monsterBytes = monsters.size();
    m_shiftJisMonsterBytes = shiftJisMonsters.size();
    m_itemBytes = items.size();
    currentFiles = this;
}

BenchFiles::~BenchFiles()
{
    if (currentFiles == this)
        currentFiles = nullptr;
}

const BenchFiles &BenchFiles::current()
{
    Q_ASSERT(currentFiles);
    return *currentFiles;
}

bool BenchFiles::makeMillionMonsters(QString *error) const
{
    // The size doubles as the done flag: it is set only after a complete write, so a failed call
    // is tried again by the next one.
    if (m_millionMonsterBytes > 0)
        return true;
    const QByteArray monsters = DatabaseGenerator::monsterDatabase(MillionRecords);
    if (!write(millionMonsterPath(), monsters, error))
        return false;
    m_millionMonsterBytes = monsters.size();
    return true;
}

bool BenchFiles::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    // flush() empties Qt's own buffer while the result can still be reported; the close in the
    // destructor could not return an error.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    *error = QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}
