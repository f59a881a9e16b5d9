#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>

// Text procedures shared by the readers of the configuration and both databases.
namespace General {

// A line whose first two characters are "//". No blanks may come before them.
inline bool IsComment(QByteArrayView line)
{
    return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

inline bool IsComment(QStringView line)
{
    return line.size() >= 2 && line[0] == u'/' && line[1] == u'/';
}

// How many bytes of the text equal the character code.
inline qsizetype CountChar(QByteArrayView text, char code)
{
    return std::count(text.begin(), text.end(), code);
}

} // namespace General
