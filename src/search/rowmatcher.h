#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ListStore;

// Whether a row matches a method and keyword. Prepared once per search, so that the walk
// over the rows does no more than compare.
class RowMatcher
{
public:
    RowMatcher(int method, const QString &keyword, const ListStore &list);

    // False for a method that examines no row.
    bool isValid() const { return m_column >= 0; }
    bool matches(qsizetype row) const;

private:
    bool containsKeyword(QByteArrayView cell) const;

    const ListStore &m_list;
    int m_column = -1;
    bool m_byIndex = false;
    std::optional<qint32> m_number;
    QString m_keyword;
    std::optional<QByteArray> m_encodedKeyword; // when the list's bytes can be searched directly
    bool m_asciiKeyword = false;
};
