#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Which of an item database's first fields is the item's name and which its second name.
// Athena and Auriga write "ID,Name,JName,..."; eAthena and rAthena "ID,AegisName,Name,...".
struct ItemLayout {
    QString name;
    QStringList headers; // of the item list's three columns
    int nameField = 1;
    int secondNameField = 2;

    static ItemLayout athena();
    static ItemLayout eathena();
    // eAthena's when a comment line among the first lines of the file, after "//" and
    // blanks, begins with "ID,AegisName," (in any case); Athena's otherwise.
    static ItemLayout detect(QByteArrayView bytes);
};
