/*
 * Checks the program in its languages: which one is chosen, whether the windows' texts are
 * translated and fit, and whether the English ones stay as they are. initTestCase opens the
 * windows once in English and keeps the result in m_untranslated; later tests switch the language,
 * call openEveryWindow again and compare the two, text by text, through keys that do not depend on
 * the language. The helpers in the unnamed namespace collect texts, cut-off captions and overlaps
 * for that method. Language::install acts on the whole process, so cleanup returns to English
 * after each test. The last test starts the program in a process of its own and reads what it
 * prints.
 */
#include "app/frmabout.h"
#include "app/frmmain.h"
#include "editor/frmeditor.h"
#include "monster_db/monsterfields.h"
#include "monster_db/recordlayout.h"
#include "problems/frmproblems.h"
#include "support/itembrowser.h"
#include "support/mainwindowfixture.h"
#include "support/tsfiles.h"
#include "widgets/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

// The program in each of its languages: chosen as asked, every window's texts translated
// and shown whole, and English exactly as the program has always written it.
class tst_Languages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void codeFor_data();
    void codeFor();
    void choose_data();
    void choose();
    void installSwitchesLanguage();
    void qtDialogsSpeakTheLanguage();
    void englishTextsUnchanged();
    void windowsTranslatedAndWhole_data();
    void windowsTranslatedAndWhole();
    void messageBoxInJapanese();
    void menuRemembersChoice();
    void programSpeaksChosenLanguage_data();
    void programSpeaksChosenLanguage();

private:
    // Every text of every window, by where it shows; and what does not fit or overlaps.
    struct Shown {
        QMap<QString, QString> texts;
        QStringList faults; // a text cut off, or two choices of a list that read the same
        // Pairs of keys, kept apart from the faults because overlaps that the English windows have
        // too are tolerated and just the new ones count.
        QSet<QString> overlaps;
    };
    Shown openEveryWindow();

    MainWindowFixture m_fixture;
    Shown m_untranslated;
};

namespace {

// Twelve PORINGs, so that a search counts in two digits, in a file of six digits' size,
// as on a real server.
// One PORING's fields after its ID.
const QByteArray Poring =
    ",PORING,Poring,1,50,0,2,1,1,7,10,0,5,1,1,1,0,6,30,10,12,1,3,21,131,400,1872,672,480,909,7000,1202,100,"
    "938,400,512,1000,713,1500,512,150,619,20,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// The IDs run from 1002 to 1013. The long comment line brings the size to six digits without
// adding records, so texts that show counts and sizes are measured at a realistic width.
QByteArray monsters()
{
    QByteArray lines = "//" + QByteArray(200000, '-') + "\r\n//ID,Name,JName\r\n";
    for (int id = 1002; id < 1014; ++id)
        lines += QByteArray::number(id) + Poring;
    return lines;
}
// Besides being written to disk, this is read by meantToStay, which takes the second and third
// columns as names that stay the same in a translation. A record added here needs no further entry
// there.
const QByteArray Items = "501,Red_Potion,Red Potion,0,50,,70,,,,,,,,,,,,,{},{},{}\r\n"
                         "909,Jellopy,Jellopy,3,6,,10,,,,,,,,,,,,,{},{},{}\r\n";

// Turns a caption into what is painted: "M&odify" becomes "Modify" and "&&" becomes a single "&",
// because the character after the mark is captured and kept.
QString withoutAccessMark(const QString &text)
{
    QString shown = text;
    return shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// Names a widget by its window and object name, such as frmMain/btnSave, or by its class when it
// has no object name. Unnamed widgets of one class in the same window share a key, and the map
// then keeps the text inserted last. Keys hold no shown text, which lets runs in different
// languages be compared.
QString keyOf(const QWidget *widget)
{
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return widget->window()->objectName() + QLatin1Char('/') + name;
}

// The room the control gives its text, and the text it shows there.
std::pair<QRect, QString> textRoom(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {label->contentsRect(), label->text()};
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // The style works out the contents from the option's rectangle and state, so initFrom has
        // to copy them from the button first. A check box loses room to its indicator and
        // therefore needs a different element.
        QStyleOptionButton option;
        option.initFrom(button);
        const bool box = qobject_cast<QCheckBox *>(widget) != nullptr;
        return {button->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                                &option, button),
                button->text()};
    }
    return {};
}

// Records texts that do not fit their control. A text counts as cut if it is wider or higher than
// its room, or if the control reaches outside its parent, where it would be clipped.
void findTextFaults(QWidget *window, QStringList &faults)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const auto [room, text] = textRoom(widget);
        // Leading blanks only place a caption.
        const QString shown = withoutAccessMark(text).trimmed();
        const QFontMetrics metrics(widget->font());
        const bool cut = metrics.horizontalAdvance(shown) > room.width() || metrics.height() > room.height()
            || !widget->parentWidget()->rect().contains(widget->geometry());
        // A text that keeps its whole in its tooltip may give way to the window's width.
        if (!shown.isEmpty() && cut && widget->toolTip() != text)
            faults.append(keyOf(widget) + QStringLiteral(": ") + shown);
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The search tells its methods apart by their text.
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            if (items.removeDuplicates() > 0)
                faults.append(keyOf(widget) + QStringLiteral(": two choices read the same"));
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // The edit field is narrower than the combo box by its arrow and frame. The loop
            // measures each item and not just the current one, since the user may pick another.
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i)
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field.width())
                    faults.append(keyOf(widget) + QStringLiteral(": ") + combo->itemText(i));
        }
    }
}

// Controls with text that stand over one another.
void findOverlaps(QWidget *window, QSet<QString> &overlaps)
{
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisibleTo(window) && !textRoom(widget).second.isEmpty())
            shown.append(widget);
    // Geometries are relative to the parent, so the rectangles can be compared between siblings
    // alone. Ordering the two pointers takes each pair once and keeps a widget from being paired
    // with itself.
    for (QWidget *a : shown)
        for (QWidget *b : shown)
            if (a < b && a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                overlaps.insert(keyOf(a) + QStringLiteral(" over ") + keyOf(b));
}

// The files a window names lie in each test's own folder.
void insertText(QMap<QString, QString> &texts, const QString &key, const QString &text)
{
    // The temporary folder's name differs between runs, which would make equal windows look
    // different. With /tmp as the temporary path, "/tmp/abc123/x" becomes "<folder>/x".
    static const QRegularExpression folder(QRegularExpression::escape(QDir::tempPath()) + QStringLiteral("/[^/]+"));
    const bool file =
        QFileInfo::exists(text) || text == QLatin1String("mob_db.txt") || text == QLatin1String("item_db.txt");
    texts.insert(key, file ? QStringLiteral("<a file>") : QString(text).replace(folder, QStringLiteral("<folder>")));
}

// Walks the submenus recursively, joining object names with slashes, so that an entry's key tells
// its path through the menus. Separators have no text to translate and are left out.
void addMenuTexts(const QString &key, QMenu *menu, QMap<QString, QString> &texts)
{
    insertText(texts, key, menu->title());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            addMenuTexts(key + QLatin1Char('/') + action->menu()->objectName(), action->menu(), texts);
        else
            insertText(texts, key + QLatin1Char('/') + action->objectName(), action->text());
    }
}

// Records the window's title and what its widgets say. Further texts of one widget get suffixes
// such as :tip, :name or :item2, so that they do not replace one another in the map. Line edits
// give neither text nor tooltip, since those hold the database's data, but their accessible names
// are still recorded.
void addTexts(QWidget *window, QMap<QString, QString> &texts)
{
    insertText(texts, window->objectName() + QStringLiteral(":title"), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A box shows the file's data, and the name of the item it holds.
        if (qobject_cast<QLineEdit *>(widget->parentWidget()))
            continue;
        const QString key = keyOf(widget);
        if (!qobject_cast<QLineEdit *>(widget) && !textRoom(widget).second.isEmpty())
            insertText(texts, key, textRoom(widget).second);
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            insertText(texts, key, frame->title());
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                insertText(texts, key + QStringLiteral(":item%1").arg(i), combo->itemText(i));
        if (!widget->toolTip().isEmpty() && !qobject_cast<QLineEdit *>(widget))
            insertText(texts, key + QStringLiteral(":tip"), widget->toolTip());
        if (!widget->accessibleName().isEmpty())
            insertText(texts, key + QStringLiteral(":name"), widget->accessibleName());
        // Menu entries are actions and not child widgets with a text, so they are reached through
        // the menu bar. Each action in the bar must have a menu, whose object name goes into the
        // key.
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            for (QAction *action : bar->actions())
                addMenuTexts(key + QLatin1Char('/') + action->menu()->objectName(), action->menu(), texts);
    }
}

// Texts that are the same in every language: the files' own field and item names, the program's
// and the record layouts' names, what holds no word, and what a translation leaves as it is on purpose.
bool meantToStay(const QString &text, const QList<TsFiles::Message> &messages)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    if (!text.contains(letter) || text == QLatin1String("<a file>"))
        return true;
    QStringList same = {QStringLiteral("Name"), QStringLiteral("JName"), QStringLiteral("Zorvane"), frmMain::Caption,
                        QStringLiteral("Zorvane For Athena Server"), QStringLiteral("LF"), QStringLiteral("CR LF"),
                        QStringLiteral("CR"),
                        // Qt's own button, "OK" in Japanese and Portuguese as well
                        QStringLiteral("OK")};
    for (const MonsterFields::Field &field : MonsterFields::fields)
        same << QString::fromLatin1(field.name) << QString::fromUtf16(field.caption).trimmed();
    for (const Language::Choice &choice : Language::choices())
        same << choice.name;
    for (const RecordLayout &layout : RecordLayout::builtIn())
        same << layout.name;
    // The item database's names, shown under the item boxes.
    for (const QByteArray &item : Items.split('\n'))
        same << QString::fromUtf8(item).section(QLatin1Char(','), 1, 2).split(QLatin1Char(','));
    if (same.contains(text.trimmed()))
        return true;
    // A translation equal to its source marks a text left alone on purpose. The shown text has its
    // placeholders filled in, so the source becomes a pattern: "%1 of %2" splits into "", " of "
    // and "", which, joined by ".*", match "3 of 12".
    for (const TsFiles::Message &message : messages) {
        if (message.translation != message.source)
            continue;
        QStringList pieces = message.source.split(QRegularExpression(QStringLiteral("%[1-9]")));
        // A message of placeholders alone ("%1 %2") would stand for any text.
        if (!pieces.join(QString()).contains(letter))
            continue;
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        // The pieces were escaped so that dots or brackets in a message stand for themselves.
        // Anchoring makes the message cover the text from end to end, so a short one does not
        // excuse a longer text that contains it.
        const QString pattern = QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*")));
        if (QRegularExpression(pattern).match(text).hasMatch())
            return true;
    }
    return false;
}

// The Problems window once it has checked the list: its headings and a problem as it tells it.
void addProblemTexts(frmProblems *problems, QMap<QString, QString> &texts)
{
    // Reads row 0 below, so the table must already hold a problem; openProblems waits for that.
    // Headings and cells belong to the model and not to child widgets, which is why addTexts does
    // not find them.
    const QAbstractItemModel *model = problems->findChild<QTableView *>(QStringLiteral("lstProblems"))->model();
    for (int column = 0; column < model->columnCount(); ++column)
        insertText(texts, QStringLiteral("frmProblems/lstProblems:heading%1").arg(column),
                   model->headerData(column, Qt::Horizontal).toString());
    insertText(texts, QStringLiteral("frmProblems/lstProblems:message"), model->index(0, 2).data().toString());
    insertText(texts, QStringLiteral("frmProblems/lstProblems:line"),
               model->index(0, 0).data(Qt::ToolTipRole).toString());
}

frmProblems *openProblems(frmMain &window)
{
    window.findChild<QAction *>(QStringLiteral("actionProblems"))->trigger();
    auto *problems = window.findChild<frmProblems *>(QStringLiteral("frmProblems"));
    // The wait processes events, which lets the window go on working meanwhile. A hidden progress
    // bar is not enough on its own: addProblemTexts takes its texts from the first row, so there
    // must be one as well. After 10 seconds the wait gives up.
    const bool checked = problems
        && QTest::qWaitFor(
                             [problems] {
                                 return !problems->findChild<QProgressBar *>()->isVisible()
                                     && problems->findChild<QTableView *>()->model()->rowCount() > 0;
                             },
                             10000);
    // A helper that returns a value cannot use QVERIFY, which returns without one. Going on would
    // use a missing window or row, so the run ends here.
    if (!checked)
        qFatal("the Problems window did not check the list");
    return problems;
}

// The windows over the whole list, each opened from its menu entry: the filter, the edit
// of many monsters and the changes.
void lookAtListWindows(frmMain &window, const std::function<void(QWidget *)> &look)
{
    for (const auto &[action, name] :
         {std::pair{"actionFilter", "frmFilter"}, std::pair{"actionEditRows", "frmBulkEdit"},
          std::pair{"actionChanges", "frmChanges"}}) {
        window.findChild<QAction *>(QLatin1String(action))->trigger();
        auto *opened = window.findChild<QWidget *>(QLatin1String(name));
        if (!opened || !opened->isVisible())
            qFatal("%s did not open %s", action, name);
        look(opened);
        opened->close();
    }
}

} // namespace

void tst_Languages::initTestCase()
{
    isolateUserSettings();
    Language::install(Language::English);
    m_untranslated = openEveryWindow();
    // A collection that came back almost empty would let the later comparisons pass with next to
    // nothing compared, so a lower bound is checked.
    QVERIFY(m_untranslated.texts.size() > 150);
    QVERIFY2(m_untranslated.faults.isEmpty(), qPrintable(m_untranslated.faults.join(QLatin1Char('\n'))));
}

void tst_Languages::cleanup()
{
    Language::install(Language::English);
}

// Starts the main window on fresh files, visits the windows in a fixed order and returns what they
// show. The order matters: the search fills the result texts before the first look, row 1 is
// selected before btnModify_Click, and the editor must be open for its item button to be clicked.
tst_Languages::Shown tst_Languages::openEveryWindow()
{
    Shown shown;
    m_fixture.setUp();
    const QString items = m_fixture.writeDatabase(Items, QStringLiteral("item_db.txt"));
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.writeDatabase(monsters()).toUtf8()
                          + "\r\nItemDatabaseFile=" + items.toUtf8() + "\r\n");
    std::unique_ptr<frmMain> window = m_fixture.start();
    if (!window)
        qFatal("the main window did not start");
    const auto look = [&shown](QWidget *opened) {
        addTexts(opened, shown.texts);
        findTextFaults(opened, shown.faults);
        findOverlaps(opened, shown.overlaps);
    };
    window->findChild<QComboBox *>(QStringLiteral("cmbMethod"))->setCurrentIndex(1);
    window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"))->setText(QStringLiteral("PORING"));
    window->findChild<QPushButton *>(QStringLiteral("btnSearch"))->click();
    look(window.get());
    frmProblems *problems = openProblems(*window);
    look(problems);
    addProblemTexts(problems, shown.texts);
    problems->close();
    lookAtListWindows(*window, look);
    MainWindowFixture::monsterList(*window).selectRow(1);
    window->btnModify_Click();
    frmEditor *editor = window->editor();
    look(editor);
    // Queued before the click, which does not return until the browser closes. With no dialog the
    // callback does nothing, and the browser's texts are then absent from the result.
    whenOpen([&look](QDialog *browser) {
        if (browser)
            look(browser);
    });
    editor->findChild<QPushButton *>(QStringLiteral("btnItmBrowser0"))->click();
    // The About window is modal too, so the look is queued before btnAbout_Click; closing the
    // window in the callback is what lets that call return.
    QTimer::singleShot(0, qApp, [&look] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            look(about);
            about->close();
        }
    });
    window->btnAbout_Click();
    editor->close();
    m_fixture.tearDown();
    return shown;
}

void tst_Languages::codeFor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // Names come with hyphens or underscores, and some give a script instead of a country: zh-Hans
    // is spoken as zh_CN, while the Traditional zh_TW and zh-Hant-HK get an empty code. Portuguese
    // of Portugal gets pt_BR.
    const std::pair<const char *, const char *> table[] = {
        {"ja", "ja"},       {"ja_JP", "ja"},      {"ja-JP", "ja"},    {"zh_CN", "zh_CN"},
        {"zh", "zh_CN"},    {"zh-Hans", "zh_CN"}, {"zh_TW", ""},      {"zh-Hant-HK", ""},
        {"pt_BR", "pt_BR"}, {"pt", "pt_BR"},      {"pt_PT", "pt_BR"}, {"en", "en"},
        {"en_GB", "en"},    {"fr_FR", ""},        {"xx", ""},         {"", ""},
    };
    for (const auto &[name, code] : table)
        QTest::newRow(*name ? name : "(empty)") << QString::fromLatin1(name) << QString::fromLatin1(code);
}

void tst_Languages::codeFor()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(Language::codeFor(name), code);
}

// The order tested is the command line, then the remembered choice, then the desktop, then
// English. A remembered code that is not spoken, such as de, is passed over and the desktop
// decides.
void tst_Languages::choose_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the desktop's") << ""
                                   << ""
                                   << "ja_JP"
                                   << "ja";
    QTest::newRow("the desktop's, not spoken") << ""
                                               << ""
                                               << "fr_FR"
                                               << "en";
    QTest::newRow("no locale") << ""
                               << ""
                               << "C"
                               << "en";
    QTest::newRow("remembered over the desktop's") << ""
                                                   << "pt_BR"
                                                   << "ja_JP"
                                                   << "pt_BR";
    QTest::newRow("English remembered") << ""
                                        << "en"
                                        << "zh_CN"
                                        << "en";
    QTest::newRow("command line over all") << "zh_CN"
                                           << "pt_BR"
                                           << "ja_JP"
                                           << "zh_CN";
    QTest::newRow("remembered, no longer spoken") << ""
                                                  << "de"
                                                  << "ja_JP"
                                                  << "ja";
}

void tst_Languages::choose()
{
    QFETCH(QString, requested);
    QFETCH(QString, remembered);
    QFETCH(QString, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(Language::choose(requested, remembered, QLocale(desktop)), chosen);
}

void tst_Languages::installSwitchesLanguage()
{
    // pt_BR comes twice, the second time straight after en, so a switch has to work both from
    // another translation and from English, where the source text itself is shown.
    const std::pair<const char *, const char *> table[] = {
        {"ja", "言語(&L)"}, {"zh_CN", "语言(&L)"}, {"pt_BR", "&Idioma"}, {"en", "&Language"}, {"pt_BR", "&Idioma"}};
    for (const auto &[code, language] : table) {
        QVERIFY2(Language::install(QString::fromLatin1(code)), code);
        QCOMPARE(Language::current(), QString::fromLatin1(code));
        QCOMPARE(QCoreApplication::translate("LanguageMenu", "&Language"), QString::fromUtf8(language));
    }
    // The tooltips are Chinese to begin with.
    QVERIFY(Language::install(QStringLiteral("zh_CN")));
    // The source text here is Chinese, so the zh_CN result equals it. The Japanese result below
    // differs, which shows that the context and text are really looked up.
    QCOMPARE(QCoreApplication::translate("MonsterFields", "体力"), QStringLiteral("体力"));
    QVERIFY(Language::install(QStringLiteral("ja")));
    QCOMPARE(QCoreApplication::translate("MonsterFields", "体力"), QStringLiteral("最大 HP"));
}

void tst_Languages::qtDialogsSpeakTheLanguage()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ja.qm")))
        QSKIP("Qt's own translations are not installed (Debian: qt6-translations-l10n)");
    QVERIFY(Language::install(QStringLiteral("ja")));
    QMessageBox box(QMessageBox::Warning, frmMain::Caption, QStringLiteral("text"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QVERIFY(box.button(QMessageBox::Save)->text().contains(QStringLiteral("保存")));
}

// An English desktop loads no translation: every text is the program's own, typos and all.
void tst_Languages::englishTextsUnchanged()
{
    for (const char *locale : {"en_US", "en_GB", "C"}) {
        QVERIFY(Language::install(Language::choose({}, {}, QLocale(QString::fromLatin1(locale)))));
        const Shown english = openEveryWindow();
        // The key stands on both sides so that a failure names the text. The loop covers the keys
        // of the new run; the sizes compared after it catch texts that are gone.
        for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it)
            QCOMPARE(it.key() + QStringLiteral(": ") + it.value(),
                     it.key() + QStringLiteral(": ") + m_untranslated.texts.value(it.key()));
        QCOMPARE(english.texts.size(), m_untranslated.texts.size());
    }
    // Both runs come from the same program and would agree on a changed source text as well, so
    // some wordings are pinned here, spelling included.
    const QMap<QString, QString> &texts = m_untranslated.texts;
    QCOMPARE(texts.value(QStringLiteral("frmMain/Label1")), QStringLiteral("Search Mehod"));
    QCOMPARE(texts.value(QStringLiteral("frmMain/btnModify")), QStringLiteral("M&odify"));
    QCOMPARE(texts.value(QStringLiteral("frmMain/Label9")),
             QStringLiteral("This software allow you to modify monster property in the monster database of Athena."));
    QCOMPARE(texts.value(QStringLiteral("frmEditor/Label1")), QStringLiteral("Welcome to monster modify interface!"));
    QCOMPARE(texts.value(QStringLiteral("frmEditor/lblProperty11:tip")), QStringLiteral("防卸力"));
    QCOMPARE(texts.value(QStringLiteral("frmItmBrowser/cmbMethod:item2")), QStringLiteral("By item Jname"));
    QCOMPARE(texts.value(QStringLiteral("frmAbout/Label2")), QStringLiteral("Version: 1.1.0"));
}

void tst_Languages::windowsTranslatedAndWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TsFiles::Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Languages::windowsTranslatedAndWhole()
{
    QFETCH(QString, language);
    QVERIFY(Language::install(language));
    QString error;
    const QList<TsFiles::Message> messages =
        TsFiles::read(TsFiles::path(QStringLiteral(ZORVANE_TRANSLATIONS), language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Shown shown = openEveryWindow();
    // The key sets must match first: value() gives an empty string for a missing key, so a text
    // shown in one language alone would otherwise slip past the comparison below.
    QCOMPARE(QSet<QString>(shown.texts.keyBegin(), shown.texts.keyEnd()),
             QSet<QString>(m_untranslated.texts.keyBegin(), m_untranslated.texts.keyEnd()));
    QStringList untranslated;
    for (auto it = shown.texts.cbegin(); it != shown.texts.cend(); ++it)
        if (it.value() == m_untranslated.texts.value(it.key()) && !meantToStay(it.value(), messages))
            untranslated.append(it.key() + QStringLiteral(": ") + it.value());
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(shown.faults.isEmpty(), qPrintable(shown.faults.join(QLatin1Char('\n'))));
    // Overlaps that the English layout has too are subtracted; what remains came with the
    // translation.
    const QSet<QString> newOverlaps = shown.overlaps - m_untranslated.overlaps;
    QVERIFY2(newOverlaps.isEmpty(),
             qPrintable(QStringList(newOverlaps.cbegin(), newOverlaps.cend()).join(QLatin1Char('\n'))));
}

void tst_Languages::messageBoxInJapanese()
{
    QVERIFY(Language::install(QStringLiteral("ja")));
    m_fixture.setUp();
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.dir().filePath(QStringLiteral("gone.txt")).toUtf8()
                          + "\r\n");
    QVERIFY(m_fixture.start(false));
    QCOMPARE(m_fixture.messages.size(), 1);
    const DialogHooks::Message &message = m_fixture.messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, frmMain::Caption);
    QCOMPARE(message.text, QStringLiteral("モンスターデータベースファイルが見つかりません！"));
    QVERIFY2(message.informative.startsWith(QStringLiteral("探した場所: ")), qPrintable(message.informative));
    m_fixture.tearDown();
}

// The menu keeps the choice for the next start, and says so; the windows keep their language.
void tst_Languages::menuRemembersChoice()
{
    m_fixture.setUp();
    m_fixture.writeConfig("MonsterDatabaseFile=" + m_fixture.writeDatabase(monsters()).toUtf8() + "\r\n");
    std::unique_ptr<frmMain> window = m_fixture.start();
    QVERIFY(window);
    auto *desktop = window->findChild<QAction *>(QStringLiteral("actionLanguageDesktop"));
    auto *japanese = window->findChild<QAction *>(QStringLiteral("actionLanguage_ja"));
    QVERIFY(desktop && japanese);
    QVERIFY(desktop->isChecked());
    QCOMPARE(japanese->text(), QStringLiteral("日本語"));

    japanese->trigger();
    // chosen({}) is the language of the next start without a command line option, while current is
    // that of the running windows. The two now differ, which is what the message is there to tell.
    QCOMPARE(Language::remembered(), QStringLiteral("ja"));
    QCOMPARE(Language::chosen({}), QStringLiteral("ja"));
    QCOMPARE(Language::current(), Language::English);
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(m_fixture.messages.first().icon, QMessageBox::Information);
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btnSave"))->text() == QStringLiteral("&Save"));

    // Back to English, which the program speaks now: nothing to tell.
    window->findChild<QAction *>(QStringLiteral("actionLanguage_en"))->trigger();
    QCOMPARE(Language::remembered(), Language::English);
    // The messages add up over the test, so a count that is still 1 shows that the second choice
    // raised none.
    QCOMPARE(m_fixture.messages.size(), 1);
    m_fixture.tearDown();
}

void tst_Languages::programSpeaksChosenLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    const QStringList help = {QStringLiteral("--help")};
    const QString english = QStringLiteral("Edits the monster database (mob_db.txt) of an Athena server.");
    QTest::newRow("desktop ja") << help << "ja_JP.UTF-8" << 0
                                << "Athena サーバーのモンスターデータベース (mob_db.txt) を編集します。";
    QTest::newRow("desktop pt_BR") << help << "pt_BR.UTF-8" << 0
                                   << "Edita o banco de dados de monstros (mob_db.txt) de um servidor Athena.";
    QTest::newRow("desktop en") << help << "en_US.UTF-8" << 0 << english;
    QTest::newRow("no locale") << help << "C" << 0 << english;
    QTest::newRow("--language over desktop")
        << QStringList{QStringLiteral("--language"), QStringLiteral("zh_CN"), QStringLiteral("--help")} << "ja_JP.UTF-8"
        << 0 << "编辑 Athena 服务器的怪物数据库 (mob_db.txt)。";
    QTest::newRow("--language en") << QStringList{QStringLiteral("--language=en"), QStringLiteral("--help")}
                                   << "ja_JP.UTF-8" << 0 << english;
    // A language the program lacks gives exit code 2; the rows with help or a sound database
    // expect 0.
    QTest::newRow("--language unknown") << QStringList{QStringLiteral("--language"), QStringLiteral("xx")} << "C" << 2
                                        << "Zorvane does not speak \"xx\"; it speaks en, ja, zh_CN and pt_BR.";
    // The check, for a server's CI, speaks as the window would; FILE is a database of one
    // sound record.
    const QStringList check = {QStringLiteral("--check"), QStringLiteral("FILE")};
    QTest::newRow("check, desktop ja") << check << "ja_JP.UTF-8" << 0 << "1 件のレコードに問題はありません";
    QTest::newRow("check, desktop zh_CN") << check << "zh_CN.UTF-8" << 0 << "1 条记录中没有问题";
    QTest::newRow("check, --language pt_BR")
        << check + QStringList{QStringLiteral("--language"), QStringLiteral("pt_BR")} << "ja_JP.UTF-8" << 0
        << "nenhum problema em 1 registros";
    QTest::newRow("check, --language en")
        << check + QStringList{QStringLiteral("--language=en")} << "zh_CN.UTF-8" << 0 << "no problems in 1 records";
    QTest::newRow("check, --language unknown")
        << check + QStringList{QStringLiteral("--language"), QStringLiteral("xx")} << "C" << 2
        << "Zorvane does not speak \"xx\"; it speaks en, ja, zh_CN and pt_BR.";
    QTest::newRow("check's help, desktop pt_BR")
        << check + QStringList{QStringLiteral("--help")} << "pt_BR.UTF-8" << 0
        << "Verifica um banco de dados de monstros (mob_db.txt) sem abrir nenhuma janela";
}

// The program as it starts: its help speaks the language its window would.
void tst_Languages::programSpeaksChosenLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QFile database(home.filePath(QStringLiteral("mob_db.txt")));
    QVERIFY(database.open(QIODevice::WriteOnly));
    // Poring begins at the comma after the ID and ends with a line break, so this makes one
    // complete record, the 1 that the expected outputs of the check count.
    database.write("1002" + Poring);
    database.close();
    // The database's path is not known until now, so the data rows carry FILE in its place. The
    // pattern is anchored, so an argument that merely contains FILE is left alone.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), database.fileName());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LC_MESSAGES and LANG, but LANGUAGE can outrank it when messages are chosen.
    // Left in place, a value from the developer's own session could decide the language instead of
    // the data row.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // No choice remembered from the menu.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), exitCode);
    // Both channels are joined, because help and error messages may go to different ones.
    const QString printed = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
