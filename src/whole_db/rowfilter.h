#pragma once

#include "monster_db/recordlayout.h"
#include "search/keywordfinder.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ListStore;
class Progress;

// What the filter box narrows the list to: the rows a search finds (its method and
// keyword), or the rows where a field compares so with a value. A field condition may
// look at several columns at once and holds when any of them does, which is how "any drop"
// looks at every drop field.
struct FilterCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater, Contains };

    static FilterCondition bySearch(int method, const QString &keyword, Qt::CaseSensitivity cs);
    static FilterCondition byField(std::vector<int> columns, Comparison comparison, const QString &value,
                                   Qt::CaseSensitivity cs = Qt::CaseSensitive);

    bool isSearch = false;
    int method = -1;
    std::vector<int> columns;
    Comparison comparison = Comparison::Equal;
    QString value; // the keyword of a search
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
};

// A number as a field of the file writes it: decimal digits with an optional sign, or hex
// after 0x as the mode is written; blanks and tabs around.
std::optional<qint64> fieldNumber(QByteArrayView cell);

// Whether a row matches a condition; prepared once, so that the walk over the rows does
// no more than compare.
class RowFilter
{
public:
    RowFilter(const FilterCondition &condition, const ListStore &list);
    ~RowFilter();

    bool matches(qsizetype row) const;
    // Appends the matching rows of first to last (1-based, in order) to rows.
    void appendMatches(qsizetype first, qsizetype last, std::vector<qsizetype> &rows) const;

private:
    bool cellMatches(QByteArrayView cell) const;
    bool numberMatches(qint64 number) const;
    bool textEquals(QByteArrayView cell) const;

    const ListStore &m_list;
    FilterCondition m_condition;
    std::optional<qint64> m_number;        // the value, when it is a number
    QByteArray m_bytes;                    // the value in the list's code page
    std::optional<KeywordFinder> m_finder; // contains
    struct Search;
    std::unique_ptr<Search> m_search;
};

// The fields "any drop" looks at: every item field of the layout but the MVP rewards.
std::vector<int> dropFields(const RecordLayout &layout);

// The rows, from 1 and in order, that match the condition.
std::vector<qsizetype> matchingRows(const FilterCondition &condition, const ListStore &list);
// The same, a block of rows at a time, each told to the progress; nullopt once it is
// cancelled.
std::optional<std::vector<qsizetype>> matchingRows(const FilterCondition &condition, const ListStore &list,
                                                   Progress &progress);
