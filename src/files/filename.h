#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

// File names as the system holds them: bytes, which need not be valid UTF-8 (a name
// written under Shift-JIS or Latin-1 on an old server). Inside the program such a name is
// a QString in which each byte that is not part of valid UTF-8 stands as a lone low
// surrogate U+DC80 + byte, so that it turns back into the very same bytes when it is
// handed to the system. Qt's own encodeName() would have turned it into U+FFFD for good.
namespace FileName {

// The name of the system's bytes; valid UTF-8 decodes as usual.
QString fromNative(const QByteArray &name);

// The bytes the system knows the name by: the inverse of fromNative.
QByteArray toNative(const QString &name);

// The name as a message shows it: each byte that is no UTF-8 written as "\xFF", so
// that the message still tells which file it means. Separators are the system's.
QString shown(const QString &name);

// The local file a URL names (a drop brings them so), with the bytes its percent signs
// stand for: QUrl::toLocalFile() decodes them as UTF-8 and loses those that are no text.
QString fromUrl(const QUrl &url);

// The program's arguments, from main()'s argv, each decoded as above: the names among
// them open whatever their bytes. Needs a QCoreApplication on systems that are not Unix,
// where Qt reads them itself.
QStringList arguments(int argc, const char *const *argv);

} // namespace FileName
