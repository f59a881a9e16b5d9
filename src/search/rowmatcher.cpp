/*
 * Settles by method which column is searched and whether its cells are compared as numbers or
 * text.
 */
#include "search/rowmatcher.h"

#include "search/searchmethod.h"

RowMatcher::RowMatcher(int method, const QString &keyword, const ListStore &list, Qt::CaseSensitivity cs,
                       const SearchEngine::SearchColumns &columns)
    : m_list(list)
{
    switch (method) {
    case SearchEngine::ByIndex:
        m_column = columns.of(method);
        m_number = TextNumber::toInt32(QStringView(keyword));
        break;
    case SearchEngine::ByName:
    case SearchEngine::ByJName:
        m_column = columns.of(method);
        m_finder.emplace(keyword, list.codec(), cs);
        break;
    // The column stays -1, so isValid() is false and no row matches.
    default:
        break;
    }
}
