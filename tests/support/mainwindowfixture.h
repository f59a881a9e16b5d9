#pragma once

#include "app/frmmain.h"
#include "config/configfile.h"
#include "document/monsterdocument.h"
#include "list_view/listview.h"
#include "support/files.h"
#include "support/usersettings.h"
#include "widgets/dialoghooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The main window started as the program starts it, over a document that outlives it, in a program folder of its own
// whose configuration names a database written there. Message boxes are answered with `answer` (or the answers queued
// in `answers`, first to last) and kept in `messages`.
class MainWindowFixture
{
public:
    // In a test's init(): a fresh folder, fresh settings, the dialogs answered.
    void setUp()
    {
        // Settings of this test's own, which tests running at the same time cannot change.
        isolateUserSettings();
        clearUserSettings();
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid())
            qFatal("cannot make a temporary folder");
        ConfigPlace::setProgramFolder(m_dir->path());
        messages.clear();
        answers.clear();
        answer = QMessageBox::Ok;
        DialogHooks::setMessageHandler([this](const DialogHooks::Message &message) {
            messages.append(message);
            return answers.isEmpty() ? answer : answers.takeFirst();
        });
    }

    // In a test's cleanup().
    void tearDown()
    {
        DialogHooks::setMessageHandler({});
        DialogHooks::setSaveFileHandler({});
        DialogHooks::setOpenFileHandler({});
        DialogHooks::setChoiceHandler({});
        ConfigPlace::setProgramFolder({});
    }

    QTemporaryDir &dir() { return *m_dir; }

    QString writeDatabase(const QByteArray &data, const QString &name = QStringLiteral("mob_db.txt"))
    {
        const QString path = m_dir->filePath(name);
        if (!TestFiles::write(path, data))
            qFatal("cannot write the fixture");
        return path;
    }

    void writeConfig(const QByteArray &lines) { writeDatabase(lines, ConfigFile::FileName); }

    // Runs the start-up; the window, shown, when it ended as expected.
    std::unique_ptr<frmMain> start(bool expectLoaded = true, const frmMain::StartOptions &options = {})
    {
        m_documents.push_back(std::make_unique<MonsterDocument>());
        auto window = std::make_unique<frmMain>(*m_documents.back());
        window->setStartOptions(options);
        const bool loaded = window->Form_Load();
        if (loaded != expectLoaded)
            qWarning("Form_Load returned %d", loaded);
        if (loaded) {
            window->show();
            QCoreApplication::processEvents();
        }
        return loaded == expectLoaded ? std::move(window) : nullptr;
    }

    // Starts the window on a configuration that names this database.
    std::unique_ptr<frmMain> startOn(const QByteArray &database)
    {
        writeConfig("MonsterDatabaseFile=" + writeDatabase(database).toUtf8() + "\r\n");
        return start();
    }

    // The window's monster list, which holds the selected row.
    static ListView &monsterList(const QWidget &window)
    {
        auto *list = window.findChild<ListView *>(QStringLiteral("lstMonster"));
        if (!list)
            qFatal("no lstMonster");
        return *list;
    }

    QList<DialogHooks::Message> messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QList<QMessageBox::StandardButton> answers;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept until the fixture goes, after every window a test made.
    std::vector<std::unique_ptr<MonsterDocument>> m_documents;
};
