#pragma once

#include "files/fileresult.h"
#include "monster_db/recordlayout.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// A record layout a user describes in a text file of their own (UTF-8, "//" comment
// lines and empty lines ignored, one KEY=VALUE a line):
//
//   Layout=Hercules                      the layout's name (required)
//   Fields=ID,Sprite_Name,kROName,...    its field names in line order (required)
//   Name=Sprite_Name                     the name field, frozen in the list
//   SecondName=kROName                   the second name field
//   Locked=ID,Sprite_Name                the fields the editor shows read-only
//   Kind.Mode=Mode                       what a field holds: Id, Name, Number, ItemId,
//                                        Chance, Size, Race, Element, Mode or Text
//   Tooltip.LV=Base level                a field's tooltip
//   Chance.Drop1id=Drop1per              the chance that goes with an item field
//
// All but Layout and Fields are optional: what they leave open follows from the field
// names as for a header comment of unknown names.
namespace LayoutFile {

struct ReadResult : FileResult { // the error names the file, the line and the reason
    RecordLayout layout;
};

ReadResult parse(QByteArrayView bytes, const QString &fileName);
ReadResult read(const QString &path);

struct FolderResult {
    QList<RecordLayout> layouts; // of the files that were read, in the order of their names
    QStringList errors;          // one for each file that was not
};

// Every *.txt file of the folder; a folder that does not exist holds none.
FolderResult readFolder(const QString &folder);

} // namespace LayoutFile
