#pragma once

#include "editor/fieldedit.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// How the editor's Okay turns its boxes, one a field of the record layout, into the fields
// of the row it edits. The row remembers only how many sub-items it had when Modify read it
// (pCount).
namespace OkayRule {

// How many fields, from field 0 on, Okay writes from the boxes: pCount + 1, or all of them when
// the row was short and box pCount or any box after it holds text. The look starts at box
// pCount, the row's own last field, so a short row whose last field is set grows to the
// full record, and a row of only an ID (pCount 0) always does.
int writtenFieldCount(const QStringList &boxTexts, int pCount);

// The row's fields after Okay: its current fields (text first) with the first
// `written` of them replaced by the boxes' bytes, added where the row had fewer.
QList<QByteArray> rowAfterOkay(QList<QByteArray> current, const QList<QByteArray> &boxBytes, int written);

// The message of a refusal of Okay for the field of that name (FieldEdit::encode).
QString refusalMessage(const FieldEdit::Encoded &encoded, const QString &fieldName, const QString &codePage);

} // namespace OkayRule
