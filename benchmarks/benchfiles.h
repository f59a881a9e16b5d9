#pragma once

#include <QString>
#include <QTemporaryDir>

// The databases the benchmarks read and write, generated once at start-up into a
// temporary folder that goes away with this object.
class BenchFiles
{
public:
    // Writes the maximal monster and item databases. Check ok() afterwards.
    BenchFiles();
    ~BenchFiles();
    BenchFiles(const BenchFiles &) = delete;
    BenchFiles &operator=(const BenchFiles &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString monsterPath() const { return m_folder.filePath(QStringLiteral("mob_db.txt")); }
    // The same monsters with their JNames in Shift-JIS.
    QString shiftJisMonsterPath() const { return m_folder.filePath(QStringLiteral("mob_db_sjis.txt")); }
    QString itemPath() const { return m_folder.filePath(QStringLiteral("item_db.txt")); }
    // Where the save jobs write, so that the inputs stay as generated.
    QString savePath(const QString &name) const { return m_folder.filePath(name); }
    qint64 monsterBytes() const { return m_monsterBytes; }
    qint64 shiftJisMonsterBytes() const { return m_shiftJisMonsterBytes; }
    qint64 itemBytes() const { return m_itemBytes; }
    // A monster database of a million records, some 200 MB, written on the first call of
    // makeMillionMonsters (false, with the reason in *error, when it cannot be).
    bool makeMillionMonsters(QString *error) const;
    QString millionMonsterPath() const { return m_folder.filePath(QStringLiteral("million_mob_db.txt")); }
    qint64 millionMonsterBytes() const { return m_millionMonsterBytes; }

    // The files of the running benchmark binary.
    static const BenchFiles &current();

private:
    static bool write(const QString &path, const QByteArray &bytes, QString *error);

    QTemporaryDir m_folder;
    QString m_error;
    qint64 m_monsterBytes = 0;
    qint64 m_shiftJisMonsterBytes = 0;
    qint64 m_itemBytes = 0;
    mutable qint64 m_millionMonsterBytes = 0;
};
