#include "search/rowmatcher.h"

#include "search/searchmethod.h"

RowMatcher::RowMatcher(int method, const QString &keyword, const ListStore &list, Qt::CaseSensitivity cs)
    : m_list(list)
{
    switch (method) {
    case SearchEngine::ByIndex:
        m_column = 0;
        m_number = TextNumber::toInt32(QStringView(keyword));
        break;
    case SearchEngine::ByName:
    case SearchEngine::ByJName:
        m_column = method;
        m_finder.emplace(keyword, list.codec(), cs);
        break;
    default:
        break;
    }
}
