#pragma once

#include "fuzzsupport.h"
#include "support/listfiles.h"

#include <QByteArray>
#include <QString>

// A monster database loaded from and saved to bytes, as the targets over it need.
namespace MonsterFile {

using ListFiles::FileName;

inline DatabaseReader::LoadResult load(const QByteArray &bytes, ListStore &list, const QString &encoding)
{
    return ListFiles::load(list, bytes, encoding);
}

// A save into memory cannot fail, so any reason given is a fault.
inline QByteArray save(const ListStore &list)
{
    QByteArray bytes;
    const FileResult written = ListFiles::write(list, &bytes);
    FUZZ_CHECK(written.ok);
    FUZZ_CHECK(written.error.isEmpty());
    return bytes;
}

} // namespace MonsterFile
