#pragma once

#include "list_view/textcodec.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Finds the code page a database file is written in: the name the configuration gives,
// else UTF-8 when the whole file is valid UTF-8 (pure ASCII included), else what
// uchardet recognises, else windows-1252.
namespace CodePage {

// Empty optional, with the reason in *error, when the configured name is unknown.
std::optional<TextCodec> detect(QByteArrayView data, const QString &configuredName, QString *error);

} // namespace CodePage
