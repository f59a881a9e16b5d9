#pragma once

#include "codepages/textcodec.h"
#include "files/fileresult.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Finds the code page a database file is written in: the name the configuration gives;
// else UTF-8 when the whole file is valid UTF-8 (pure ASCII included); else, of the code
// pages such files come in, the one that reads the file best (see codepage.cpp). A file
// in UTF-16 or UTF-32, with or without a byte order mark, is refused.
namespace CodePage {

struct Detection : FileResult {
    TextCodec codec;
};

// The code page of the file's bytes. Fails, as "Cannot read" the file for the reason, when
// the configured name is unknown or names a page that is not an 8-bit one, or when the
// file is in UTF-16 or UTF-32.
Detection detect(QByteArrayView data, const QString &fileName, const QString &configuredName);

// A code page the user can choose: what the window shows, and the name to open it by.
struct Choice {
    QString label; // "Japanese (Shift-JIS)"
    QString name;  // "windows-31j"
};

// The code pages database files come in, in the order a list shows them, those the
// platform cannot convert left out.
QList<Choice> choices();
// Where the codec stands among the choices (several names can name one page), -1 when it
// is none of them.
qsizetype indexOf(const TextCodec &codec);
// The codec's label among the choices, or its own name.
QString label(const TextCodec &codec);

} // namespace CodePage
