#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The messages of a translation source (.ts), as Qt Linguist and lupdate write them.
namespace TsFiles {

// The languages the program is translated into, as their files are named.
inline const QStringList Languages = {QStringLiteral("ja"), QStringLiteral("zh_CN"), QStringLiteral("pt_BR")};

struct Message {
    QString context;
    QString source;
    QString translation; // the first of the forms
    // The translation in each plural form of the language for a message that counts
    // (%n), or the one translation.
    QStringList forms;
    QString type; // "unfinished", "vanished", "obsolete", or empty when done
};

inline QString path(const QString &folder, const QString &language)
{
    return folder + QStringLiteral("/zorvane_") + language + QStringLiteral(".ts");
}

// The text of the translation the reader stands at, or of each of its plural forms; the
// reader is left at the translation's end.
inline QStringList readForms(QXmlStreamReader &xml)
{
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
            break;
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
        else if (token == QXmlStreamReader::Characters)
            text += xml.text();
    }
    if (forms.isEmpty())
        forms.append(text);
    return forms;
}

// Every message of the file; an error text when it cannot be read.
inline QList<Message> read(const QString &fileName, QString *error)
{
    QList<Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = fileName + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = {context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.forms = readForms(xml);
            message.translation = message.forms.first();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = fileName + QStringLiteral(": ") + xml.errorString();
    return messages;
}

} // namespace TsFiles
