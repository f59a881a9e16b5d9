// Measures the real main window on a given monster database: the time from the start of
// Form_Load to the end of the list's first paint, the peak memory, and the processor time
// used while the window stands idle. Prints one JSON object. Run under an X server
// (scripts/measure_window.sh uses xvfb-run).
//
//   zorvane_window_probe generate FILE [RECORDS]   writes a monster database, the maximal
//                                                  one of 32,767 records by default
//   zorvane_window_probe measure DATABASE [IDLE_SECONDS]
//   zorvane_window_probe listpaint DATABASE         the list with and without its frozen
//                                                  columns: show, first paint, repaints
#include "databasegenerator.h"
#include "listpaint.h"
#include "windowrun.h"

#include "config/configfile.h"
#include "widgets/dialoghooks.h"
#include "widgets/programsetup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zorvane_window_probe: %s\n", qPrintable(message));
    return 1;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    *error = QStringLiteral("cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

int generate(const QString &path, int records)
{
    QString error;
    if (!writeFile(path, DatabaseGenerator::monsterDatabase(records), &error))
        return fail(error);
    return 0;
}

// A program folder whose configuration names the database.
bool prepareProgramFolder(const QTemporaryDir &folder, const QString &database, QString *error)
{
    if (!folder.isValid()) {
        *error = QStringLiteral("cannot make a temporary folder: %1").arg(folder.errorString());
        return false;
    }
    const QByteArray config = "//Option\r\nMonsterDatabaseFile=" + QFile::encodeName(database)
        + "\r\nItemDatabaseFile=" + QFile::encodeName(folder.filePath(QStringLiteral("item_db.txt"))) + "\r\n";
    if (!writeFile(folder.filePath(ConfigFile::FileName), config, error))
        return false;
    ConfigPlace::setProgramFolder(folder.path());
    return true;
}

void printFigures(const QJsonObject &figures)
{
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

int measure(const QString &database, int idleSeconds, const QElapsedTimer &sinceMain)
{
    const QString absolute = QFileInfo(database).absoluteFilePath();
    if (!QFileInfo(absolute).isFile())
        return fail(QStringLiteral("no database file \"%1\"").arg(database));
    QTemporaryDir folder;
    if (QString error; !prepareProgramFolder(folder, absolute, &error))
        return fail(error);
    // A message box would wait for a user who is not there.
    DialogHooks::setMessageHandler([](const DialogHooks::Message &message) {
        std::fprintf(stderr, "zorvane_window_probe: the program says: %s\n", qPrintable(message.text));
        return QMessageBox::Ok;
    });
    WindowRun run(idleSeconds, sinceMain);
    QString error;
    if (!run.run(absolute, &error))
        return fail(error);
    printFigures(run.figures());
    return 0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: zorvane_window_probe generate FILE [RECORDS]\n"
                 "       zorvane_window_probe measure DATABASE [IDLE_SECONDS]\n"
                 "       zorvane_window_probe listpaint DATABASE\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "generate") == 0) {
        bool numeric = true;
        const int records = argc == 4 ? QByteArray(argv[3]).toInt(&numeric) : DatabaseGenerator::MaximalRecords;
        if (!numeric || records < 0)
            return usage();
        return generate(QFile::decodeName(argv[2]), records);
    }
    if (argc == 3 && qstrcmp(argv[1], "listpaint") == 0) {
        QApplication app(argc, argv);
        applyProgramLook();
        QString error;
        const QJsonObject figures = ListPaint::measure(QFile::decodeName(argv[2]), &error);
        if (figures.isEmpty())
            return fail(error.isEmpty() ? QStringLiteral("the list did not show") : error);
        std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
        return 0;
    }
    if ((argc != 3 && argc != 4) || qstrcmp(argv[1], "measure") != 0)
        return usage();
    bool numeric = true;
    const int idleSeconds = argc == 4 ? QByteArray(argv[3]).toInt(&numeric) : 0;
    if (!numeric || idleSeconds < 0)
        return usage();
    QApplication app(argc, argv);
    applyProgramLook();
    return measure(QFile::decodeName(argv[2]), idleSeconds, sinceMain);
}
