#include "search/rowmatcher.h"

#include "list_view/liststore.h"
#include "search/searchengine.h"
#include "search/textnumber.h"

#include <algorithm>
#include <limits>
#include <string_view>

RowMatcher::RowMatcher(int method, const QString &keyword, const ListStore &list)
    : m_list(list)
    , m_keyword(keyword)
{
    switch (method) {
    case SearchEngine::ByIndex:
        m_column = 0;
        m_byIndex = true;
        m_number = TextNumber::toInt32(QStringView(keyword));
        break;
    case SearchEngine::ByName:
    case SearchEngine::ByJName:
        m_column = method;
        m_asciiKeyword = std::all_of(keyword.cbegin(), keyword.cend(), [](QChar c) { return c.unicode() < 0x80; });
        m_bytesMatchAsCharacters = list.codec().bytesMatchAsCharacters();
        if (m_bytesMatchAsCharacters)
            m_encodedKeyword = list.codec().encode(keyword);
        else if (m_asciiKeyword && list.codec().isAsciiCompatible())
            m_encodedKeyword = keyword.toLatin1();
        break;
    default:
        break;
    }
}

