// Opening the editor on a monster of the full list, the item database read before: what
// Modify does each time the user opens the window again.
#include "benchfiles.h"

#include "document/monsterdocument.h"
#include "editor/frmeditor.h"
#include "editor/itembuttons.h"
#include "item_db/itemloader.h"
#include "item_db/itemnames.h"
#include "rows/liststore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QWidget>

#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype Row = 5000;

// The generated item database is ASCII: named, so that no opening reads the configuration.
const ItemSource &itemSource()
{
    static const ItemSource source{BenchFiles::current().itemPath(), QStringLiteral("UTF-8")};
    return source;
}

// What a window posted for later (layouts, paints, the close) is handled outside the timing,
// as the event loop would between two openings.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A file noted within two seconds of its last change is hashed at every check, for a change
// in the same tick of the clock would not show; a user's item database was written long
// before. The generated one is waited for until then.
void waitTillSettled(const QString &path)
{
    const QDateTime changed = QFileInfo(path).metadataChangeTime();
    const qint64 wait = 2100 - changed.msecsTo(QDateTime::currentDateTime());
    if (wait > 0)
        QThread::msleep(quint64(wait));
}

MonsterDocument &document()
{
    static MonsterDocument loaded;
    if (loaded.rows().count() == 0 && !loaded.load(BenchFiles::current().monsterPath(), {}).ok)
        qFatal("the monster database did not load");
    return loaded;
}

// Modify of a closed editor: the item names asked for (kept since the first opening, the
// file's stamp looked at), every box filled from the row, every item box's name shown, the
// window centred and shown. Closing it again is outside the timing.
void OpenEditor(benchmark::State &state)
{
    waitTillSettled(itemSource().path);
    frmEditor editor(document());
    ItemButtons::attach(editor, itemSource());
    editor.Modify(Row);
    editor.close();
    settle();
    for (auto _ : state) {
        editor.Modify(Row);
        state.PauseTiming();
        editor.close();
        settle();
        state.ResumeTiming();
    }
}

// The same work by plain means: a stat of the item file, the row's line cut at its commas,
// each field decoded into its box, each item ID's name (from a table made beforehand, as the
// job keeps its names) into its label, and a window of as many boxes and labels shown.
void OpenEditorFloor(benchmark::State &state)
{
    const RecordLayout &layout = document().recordLayout();
    const QByteArray line = document().rows().line(Row).toByteArray();
    ListStore items(ItemLoader::ColumnCount);
    if (!General::LoadItemDatabase(itemSource().path, items, itemSource().encodingName).ok)
        qFatal("the item database did not load");
    QHash<qint32, QString> names;
    for (qsizetype row = items.count(); row >= 1; --row)
        names.insert(items.text(row).toByteArray().toInt(), items.cellText(row, 1));
    QWidget window;
    std::vector<QLineEdit *> boxes;
    for (int k = 0; k < layout.count(); ++k)
        boxes.push_back(new QLineEdit(&window));
    std::vector<QLabel *> labels;
    for (qsizetype i = 0; i < layout.itemFields.size(); ++i)
        labels.push_back(new QLabel(&window));
    const QByteArray itemPath = QFile::encodeName(itemSource().path);
    for (auto _ : state) {
        struct stat info;
        benchmark::DoNotOptimize(::stat(itemPath.constData(), &info));
        std::vector<QByteArrayView> fields;
        const char *at = line.constData();
        const char *const end = at + line.size();
        for (const char *comma; (comma = static_cast<const char *>(std::memchr(at, ',', size_t(end - at))));) {
            fields.emplace_back(at, comma - at);
            at = comma + 1;
        }
        fields.emplace_back(at, end - at);
        for (size_t k = 0; k < boxes.size() && k < fields.size(); ++k)
            boxes[k]->setText(QString::fromUtf8(fields[k]));
        for (size_t i = 0; i < labels.size(); ++i) {
            const QByteArrayView id = fields.at(size_t(layout.itemFields[qsizetype(i)].id));
            qint32 number = 0;
            std::from_chars(id.data(), id.data() + id.size(), number);
            labels[i]->setText(names.value(number));
        }
        window.show();
        state.PauseTiming();
        window.hide();
        settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OpenEditor)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenEditorFloor)->Unit(benchmark::kMicrosecond);
