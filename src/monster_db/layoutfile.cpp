/*
 * Reads record layouts from text files of KEY=VALUE lines. parse() splits the lines into entries
 * and hands them to a Builder, which goes over them in passes: first for the layout's name and
 * field list, then for the settings that refer to those fields, last for the chances, which need
 * the final item fields. Settings may therefore stand above the field list they refer to. The
 * first fault ends a file with an error, while readFolder() goes on with the next file.
 */
#include "monster_db/layoutfile.h"

#include "files/general.h"
#include "files/linereader.h"
#include "files/textfile.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <array>
#include <optional>

namespace LayoutFile {
namespace {

constexpr int FewestFields = 3;

// value is kept as it stood after the "="; the code that uses it does the trimming.
struct Entry {
    int line = 0;
    QString key;
    QString value;
};

// line 0 for a fault of the whole file.
QString errorText(const QString &fileName, int line, const QString &reason)
{
    const QString file = QDir::toNativeSeparators(fileName);
    if (line == 0)
        return QCoreApplication::translate("LayoutFile", "Cannot read the layout \"%1\": %2").arg(file, reason);
    return QCoreApplication::translate("LayoutFile", "Cannot read the layout \"%1\", line %2: %3")
        .arg(file)
        .arg(line)
        .arg(reason);
}

struct KindName {
    const char *name;
    FieldKind kind;
};

// A kind can be named in a layout file only if it has a row here. The array size has to grow with
// the rows.
constexpr std::array<KindName, 10> KindNames = {{{"Id", FieldKind::Id},
                                                 {"Name", FieldKind::Name},
                                                 {"Number", FieldKind::Number},
                                                 {"ItemId", FieldKind::ItemId},
                                                 {"Chance", FieldKind::Chance},
                                                 {"Size", FieldKind::Size},
                                                 {"Race", FieldKind::Race},
                                                 {"Element", FieldKind::Element},
                                                 {"Mode", FieldKind::Mode},
                                                 {"Text", FieldKind::Text}}};

std::optional<FieldKind> kindNamed(QStringView name)
{
    for (const KindName &kind : KindNames)
        if (name.compare(QLatin1String(kind.name), Qt::CaseInsensitive) == 0)
            return kind.kind;
    return std::nullopt;
}

// Keeps empty names, so "ID,,Name" gives three. takeFields() refuses such a gap, while a Locked
// line skips it.
QStringList namesOf(const QString &value)
{
    QStringList names = value.split(u',');
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

// Builds the layout from the file's entries; the first fault ends it.
class Builder
{
public:
    explicit Builder(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    ReadResult build(const QList<Entry> &entries);

private:
    // Always returns false, so a caller can record the error and leave in one statement.
    bool fail(int line, const QString &reason)
    {
        m_result.error = errorText(m_fileName, line, reason);
        return false;
    }
    // Stores the index before testing it, so a failed lookup leaves a negative one in *field, even
    // where that is a member of the layout. build() stops at that point.
    bool field(const Entry &entry, QStringView name, int *field)
    {
        *field = m_result.layout.fieldNamed(name);
        return *field >= 0
            || fail(entry.line, QCoreApplication::translate("LayoutFile", "it has no field named \"%1\"").arg(name));
    }
    bool takeFields(const QList<Entry> &entries);
    bool apply(const Entry &entry);
    bool applyNamed(const Entry &entry, QStringView prefix, QStringView fieldName);
    bool applyChances(const QList<Entry> &entries);

    QString m_fileName;
    ReadResult m_result;
};

// Runs before the other passes, since they look fields up in the layout made here. When Layout or
// Fields is repeated, the last line counts, though an earlier Fields line with a fault still fails
// the file.
bool Builder::takeFields(const QList<Entry> &entries)
{
    QString name;
    QStringList fields;
    for (const Entry &entry : entries) {
        if (entry.key == u"Layout")
            name = entry.value.trimmed();
        if (entry.key != u"Fields")
            continue;
        fields = namesOf(entry.value);
        if (fields.size() < FewestFields)
            return fail(entry.line,
                        QCoreApplication::translate("LayoutFile", "a layout has at least %1 fields").arg(FewestFields));
        // "ID" and "id" clash, as later lookups need one field for a name. The message counts from
        // 0: "ID,,Name" reports field 1.
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (fields[k].isEmpty())
                return fail(entry.line, QCoreApplication::translate("LayoutFile", "field %1 has no name").arg(k));
            for (qsizetype j = 0; j < k; ++j)
                if (fields[j].compare(fields[k], Qt::CaseInsensitive) == 0)
                    return fail(
                        entry.line,
                        QCoreApplication::translate("LayoutFile", "the field \"%1\" is named twice").arg(fields[k]));
        }
    }
    if (name.isEmpty())
        return fail(0, QCoreApplication::translate("LayoutFile", "it names no layout (Layout=NAME)"));
    if (fields.isEmpty())
        return fail(0, QCoreApplication::translate("LayoutFile", "it names no fields (Fields=ID,...)"));
    m_result.layout = RecordLayout::fromNames(name, fields);
    return true;
}

// Handles keys of the form PREFIX.FIELD, such as "Kind.Scale=Size". The field is looked up first,
// so an unknown field is what gets reported even when the prefix is unknown too.
bool Builder::applyNamed(const Entry &entry, QStringView prefix, QStringView fieldName)
{
    int k = -1;
    if (!field(entry, fieldName, &k))
        return false;
    LayoutField &target = m_result.layout.fields[k];
    if (prefix == u"Tooltip") {
        target.tooltip = entry.value.trimmed();
        return true;
    }
    if (prefix == u"Kind") {
        const std::optional<FieldKind> kind = kindNamed(entry.value.trimmed());
        if (!kind)
            return fail(
                entry.line,
                QCoreApplication::translate("LayoutFile", "\"%1\" is no kind of field").arg(entry.value.trimmed()));
        target.kind = *kind;
        return true;
    }
    // A Chance line only has its field name checked here; applyChances() does the rest once all
    // kinds are set.
    return prefix == u"Chance"
        || fail(entry.line, QCoreApplication::translate("LayoutFile", "\"%1\" is no key of a layout").arg(entry.key));
}

bool Builder::apply(const Entry &entry)
{
    RecordLayout &layout = m_result.layout;
    if (entry.key == u"Layout" || entry.key == u"Fields")
        return true;
    if (entry.key == u"Name")
        return field(entry, entry.value.trimmed(), &layout.nameField);
    if (entry.key == u"SecondName")
        return field(entry, entry.value.trimmed(), &layout.secondNameField);
    if (entry.key == u"Locked") {
        // Clearing first lets an empty "Locked=" lock nothing and a repeated line replace the
        // earlier one.
        layout.lockedFields.clear();
        for (const QString &name : namesOf(entry.value)) {
            int k = -1;
            if (!name.isEmpty() && !field(entry, name, &k))
                return false;
            if (k >= 0)
                layout.lockedFields.append(k);
        }
        return true;
    }
    // A key that begins with the dot has no prefix and falls through to the error.
    const qsizetype dot = entry.key.indexOf(u'.');
    if (dot > 0)
        return applyNamed(entry, QStringView(entry.key).first(dot), QStringView(entry.key).sliced(dot + 1));
    return fail(entry.line, QCoreApplication::translate("LayoutFile", "\"%1\" is no key of a layout").arg(entry.key));
}

// The item fields follow the kinds as the file left them; then the chances it names.
bool Builder::applyChances(const QList<Entry> &entries)
{
    RecordLayout &layout = m_result.layout;
    layout.findItemFields();
    for (const Entry &entry : entries) {
        if (!entry.key.startsWith(u"Chance."))
            continue;
        // "Chance.Item1=Drop1per" looks up both names and stores the index of Drop1per in the item
        // field whose id is the index of Item1. The 7 is the length of "Chance.".
        int item = -1;
        int chance = -1;
        if (!field(entry, QStringView(entry.key).sliced(7), &item) || !field(entry, entry.value.trimmed(), &chance))
            return false;
        auto it = std::find_if(layout.itemFields.begin(), layout.itemFields.end(),
                               [item](const ItemField &f) { return f.id == item; });
        if (it == layout.itemFields.end())
            return fail(
                entry.line,
                QCoreApplication::translate("LayoutFile", "\"%1\" is no item field").arg(layout.fields[item].name));
        it->chance = chance;
    }
    return true;
}

ReadResult Builder::build(const QList<Entry> &entries)
{
    if (!takeFields(entries))
        return m_result;
    // Asked of the entries and not of lockedFields, because an empty "Locked=" also leaves that
    // list empty and must not bring the default back.
    const bool lockedGiven =
        std::any_of(entries.begin(), entries.end(), [](const Entry &e) { return e.key == u"Locked"; });
    for (const Entry &entry : entries)
        if (!apply(entry))
            return m_result;
    // Has to follow the apply() loop, as a Name line may have changed nameField.
    if (!lockedGiven)
        m_result.layout.lockedFields = {m_result.layout.idField, m_result.layout.nameField};
    // ok is assigned only in this last step; the earlier returns hand back the error that fail()
    // wrote.
    m_result.ok = applyChances(entries);
    return m_result;
}

} // namespace

ReadResult parse(QByteArrayView bytes, const QString &fileName)
{
    QList<Entry> entries;
    int number = 0;
    QString badLine;
    int badNumber = 0;
    LineReader::forEachLine(bytes, [&](qsizetype begin, qsizetype end) {
        // Blank lines and comments count too, so the number in an error matches the line in the
        // file.
        ++number;
        const QByteArrayView line = bytes.sliced(begin, end - begin);
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty() || General::IsComment(QStringView(text)))
            return;
        const qsizetype equals = text.indexOf(u'=');
        // Catches a missing "=" and, as text is trimmed, an empty key. The return below only ends
        // this line, so the scan goes on and the first bad line has to be remembered.
        if (equals <= 0) {
            if (badNumber == 0) {
                badNumber = number;
                badLine = text;
            }
            return;
        }
        // Splits at the first "=", so a value may hold more of them: "Tooltip.ID=a=b" has the
        // value "a=b".
        entries.append({number, text.first(equals).trimmed(), text.sliced(equals + 1)});
    });
    // A malformed line is reported ahead of faults in the entries, even those higher up in the
    // file.
    if (badNumber > 0)
        return failed<ReadResult>(FileResult::failure(errorText(
            fileName, badNumber,
            QCoreApplication::translate("LayoutFile", "\"%1\" is no KEY=VALUE line").arg(badLine))));
    return Builder(fileName).build(entries);
}

ReadResult read(const QString &path)
{
    const TextFile::ReadResult file = TextFile::read(path);
    if (!file.ok)
        return failed<ReadResult>(file);
    return parse(file.bytes, path);
}

FolderResult readFolder(const QString &folder)
{
    FolderResult result;
    const QDir dir(folder);
    // Sorting by name gives the layouts and the errors a steady order. A folder that doesn't exist
    // lists no names, so the result is empty and carries no error.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        // The call needs its namespace: the variable read already hides the function in its own
        // initialiser.
        ReadResult read = LayoutFile::read(dir.filePath(name));
        if (read.ok)
            result.layouts.append(std::move(read.layout));
        else
            result.errors.append(read.error);
    }
    return result;
}

} // namespace LayoutFile
