#include "search/searchbar.h"

#include "rows/liststore.h"
#include "search/searchengine.h"
#include "search/viewrows.h"
#include "widgets/announce.h"
#include "widgets/controls.h"
#include "widgets/usersettings.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// The arrows' names for a screen reader, which would read their signs as shapes; the item
// browser shows them as tips too.
QString previousName()
{
    return SearchBar::tr("Search Previous");
}

QString nextName()
{
    return SearchBar::tr("Search Next");
}

void placeRect(QWidget *widget, const QRect &twips)
{
    Twips::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

void setEnabledIfChanged(QWidget *widget, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

// Setting the same text again would drop the user's selection in the box.
void setTextIfChanged(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

SearchBarLayout SearchBarLayout::mainWindow()
{
    SearchBarLayout layout;
    layout.settingsGroup = QStringLiteral("mainWindow");
    layout.methodCaption = SearchBar::tr("Search Mehod");
    layout.methods = {SearchBar::tr("By monster index"), SearchBar::tr("By monster name"),
                      SearchBar::tr("By monster Jname")};
    layout.keywordLabelName = QStringLiteral("Label2");
    layout.methodLabel = {240, 240};
    layout.method = {240, 480, 1455, 315};
    layout.keywordLabel = {1800, 240};
    layout.keyword = {1800, 480, 1335, 285};
    layout.count = {3930, 240};
    layout.search = {3240, 480, 735, 255};
    layout.previous = {4080, 480, 255, 255};
    layout.next = {4440, 480, 255, 255};
    return layout;
}

SearchBarLayout SearchBarLayout::itemBrowser()
{
    SearchBarLayout layout;
    layout.methodCaption = SearchBar::tr("Search method");
    layout.methods = {SearchBar::tr("By item index"), SearchBar::tr("By item name"), SearchBar::tr("By item Jname")};
    layout.keywordLabelName = QStringLiteral("lblKeyword");
    layout.methodLabel = {240, 240};
    layout.method = {240, 480, 1335, 315};
    layout.keywordLabel = {1680, 240};
    layout.keyword = {1680, 480, 1215, 315};
    layout.count = {3675, 240};
    layout.search = {3000, 480, 735, 255};
    layout.previous = {4080, 720, 255, 255};
    layout.next = {4440, 720, 255, 255};
    layout.arrowsOnWindow = true;
    layout.previousTip = previousName();
    layout.nextTip = nextName();
    layout.settingsGroup = QStringLiteral("itemBrowser");
    return layout;
}

SearchBar::SearchBar(QWidget *window, QGroupBox *frame, const ListStore &list, QAbstractItemView &view,
                     std::array<QLineEdit *, SearchEngine::SearchedColumns> boxes, const SearchBarLayout &layout)
    : QObject(window)
    , Label1(Controls::make<QLabel>(frame, QStringLiteral("Label1")))
    , cmbMethod(Controls::make<QComboBox>(frame, QStringLiteral("cmbMethod")))
    , m_keywordLabel(Controls::make<QLabel>(frame, layout.keywordLabelName))
    , txtKeyword(Controls::make<QLineEdit>(frame, QStringLiteral("txtKeyword")))
    , lblCount(Controls::make<QLabel>(frame, QStringLiteral("lblCount")))
    , m_chkMatchCase(Controls::make<QCheckBox>(frame, QStringLiteral("chkMatchCase")))
    , btnSearch(Controls::button(frame, QStringLiteral("btnSearch"), tr("Search!")))
    , btnPrev(Controls::button(layout.arrowsOnWindow ? window : frame, QStringLiteral("btnPrev"), QStringLiteral("▲")))
    , btnNext(Controls::button(layout.arrowsOnWindow ? window : frame, QStringLiteral("btnNext"), QStringLiteral("▼")))
    , m_list(list)
    , m_view(view)
    , m_boxes(boxes)
    , m_methods(layout.methods)
{
    Label1->setText(layout.methodCaption);
    Twips::placeAt(Label1, layout.methodLabel.x(), layout.methodLabel.y());
    Controls::tieCaption(Label1, cmbMethod);
    cmbMethod->addItems(layout.methods);
    cmbMethod->setCurrentIndex(-1);
    placeRect(cmbMethod, layout.method);
    m_keywordLabel->setText(tr("Keyword"));
    Twips::placeAt(m_keywordLabel, layout.keywordLabel.x(), layout.keywordLabel.y());
    Controls::tieCaption(m_keywordLabel, txtKeyword);
    placeRect(txtKeyword, layout.keyword);
    Twips::placeAt(lblCount, layout.count.x(), layout.count.y());
    m_countPosition = lblCount->pos();
    placeRect(btnSearch, layout.search);
    btnPrev->setToolTip(layout.previousTip);
    btnPrev->setAccessibleName(previousName());
    placeRect(btnPrev, layout.previous);
    btnNext->setToolTip(layout.nextTip);
    btnNext->setAccessibleName(nextName());
    placeRect(btnNext, layout.next);

    setFonts(frame);
    fitMethodBox();
    placeMatchCase(frame, layout.settingsGroup);

    m_followUp.setObjectName(QStringLiteral("tButton"));
    m_followUp.setSingleShot(true);
    m_followUp.setInterval(0);
    connect(&m_followUp, &QTimer::timeout, this, &SearchBar::tButton_Timer);

    connect(btnSearch, &QPushButton::clicked, this, &SearchBar::btnSearch_Click);
    // Enter in the keyword box is "Search!", when the button could be pressed.
    connect(txtKeyword, &QLineEdit::returnPressed, this, [this] {
        tButton_Timer();
        if (btnSearch->isEnabled())
            btnSearch->click();
    });
    connect(btnNext, &QPushButton::clicked, this, &SearchBar::btnNext_Click);
    connect(btnPrev, &QPushButton::clicked, this, &SearchBar::btnPrev_Click);
    connect(cmbMethod, &QComboBox::currentTextChanged, this, &SearchBar::requestTick);
    connect(txtKeyword, &QLineEdit::textChanged, this, &SearchBar::requestTick);
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SearchBar::requestTick);
    connect(&list, &ListStore::rowsChanged, this, &SearchBar::requestTick);
    connect(&list, &ListStore::rowsAppended, this, &SearchBar::requestTick);
    connect(&list, &ListStore::cleared, this, &SearchBar::requestTick);
    connect(&list, &ListStore::edited, this, &SearchBar::followRowEdit);
    requestTick();
}

// Rows deleted or sorted: the search found the same records, now at other rows and perhaps
// fewer of them, so its matches are counted again for the first and the last; the match
// shown stays the same record, or none when it was deleted. Rows added move the rows the
// search keeps with their records. A row replaced (Okay) changes nothing of the search: it
// is counted again only by the next one.
void SearchBar::followRowEdit(const RowMap &map)
{
    SearchState &s = m_state;
    if (s.ResultCount > 0 && !map.isReorder() && map.newCount() > map.oldCount()) {
        s.CurrentRow = map.map(s.CurrentRow);
        s.FirstRow = map.map(s.FirstRow);
        s.LastRow = map.map(s.LastRow);
    } else if (s.ResultCount > 0 && (map.isReorder() || map.newCount() < map.oldCount())) {
        const SearchEngine::MatchSummary found = SearchEngine::summarizeMatches(
            m_lastSearch.method, m_lastSearch.keyword, m_list, m_lastSearch.cs, m_columns);
        s.CurrentRow = found.count > 0 ? map.map(s.CurrentRow) : 0;
        s.FirstRow = found.firstRow;
        s.LastRow = found.lastRow;
        if (found.count != s.ResultCount)
            showCount(found.count > 0 ? countText(found.count) : tr("Not found!"));
        s.ResultCount = found.count;
    }
    requestTick();
}

// "Match case" stands on the frame's title line, at its right end, out of the way of the
// method, keyword and count below it. Checked at first; the user's choice is kept.
void SearchBar::placeMatchCase(QGroupBox *frame, const QString &settingsGroup)
{
    m_chkMatchCase->setText(tr("Match case"));
    m_chkMatchCase->setAutoFillBackground(true);
    m_chkMatchCase->adjustSize();
    // No taller than the title line, so that the count below keeps its row.
    m_chkMatchCase->resize(m_chkMatchCase->width(), qMin(m_chkMatchCase->height(), m_countPosition.y()));
    m_chkMatchCase->move(frame->width() - m_chkMatchCase->width() - Twips::toPixels(120), 0);
    const QString key = settingsGroup + QStringLiteral("/matchCase");
    m_chkMatchCase->setChecked(userSettings()->value(key, true).toBool());
    connect(m_chkMatchCase, &QCheckBox::toggled, this, [key](bool on) { userSettings()->setValue(key, on); });
}

Qt::CaseSensitivity SearchBar::caseSensitivity() const
{
    return m_chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// The frame's caption is bold; the controls inside it are not.
void SearchBar::setFonts(QGroupBox *frame)
{
    QFont plain = frame->font();
    plain.setBold(false); // explicitly, or the controls would inherit the frame's bold
    QFont bold = plain;
    bold.setBold(true);
    frame->setFont(bold);
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setFont(plain);
        if (qobject_cast<QLabel *>(child))
            child->adjustSize();
    }
}

// The method names are wider in most platform fonts than the box was drawn for: the box
// grows to show them whole and the keyword box, right of it, gives up the room. Only when
// that would leave the keyword box too narrow does the type shrink.
void SearchBar::fitMethodBox()
{
    constexpr int NarrowestKeywordBox = 48;
    const int extra = cmbMethod->sizeHint().width() - cmbMethod->width();
    const int given = qMax(0, qMin(extra, txtKeyword->width() - NarrowestKeywordBox));
    if (given > 0) {
        cmbMethod->resize(cmbMethod->width() + given, cmbMethod->height());
        m_keywordLabel->move(m_keywordLabel->x() + given, m_keywordLabel->y());
        txtKeyword->setGeometry(txtKeyword->x() + given, txtKeyword->y(), txtKeyword->width() - given,
                                txtKeyword->height());
    }
    if (given < extra) {
        QString longest;
        for (const QString &method : std::as_const(m_methods))
            if (cmbMethod->fontMetrics().horizontalAdvance(method)
                > cmbMethod->fontMetrics().horizontalAdvance(longest))
                longest = method;
        const QFont listFont = cmbMethod->font();
        constexpr int ArrowAndMargins = 30;
        Twips::shrinkToFit(cmbMethod, longest, cmbMethod->width() - ArrowAndMargins);
        cmbMethod->view()->setFont(listFont);
    }
}

// The label stands at its place when its text fits before the frame's edge; a longer
// text moves left over the buttons' free row, and shrinks only when that is not enough.
void SearchBar::showCount(const QString &text)
{
    // The font the window gave the label; a text that did not fit shrank it.
    if (!m_countFont)
        m_countFont = lblCount->font();
    lblCount->setFont(*m_countFont);
    // A new text the label tells a screen reader itself; the same text after another search
    // it would pass over, though it is news all the same.
    const bool sameText = lblCount->text() == text;
    lblCount->setText(text);
    if (sameText) {
        QAccessibleEvent news(lblCount, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&news);
    }
    lblCount->move(m_countPosition);
    lblCount->adjustSize();
    const int right = lblCount->parentWidget()->width() - 4;
    if (lblCount->geometry().right() <= right)
        return;
    // The row above the keyword box is free but for its caption.
    const int leftmost = m_keywordLabel->geometry().right() + 8;
    Twips::shrinkToFit(lblCount, text, right - leftmost);
    lblCount->adjustSize();
    lblCount->move(qMax(leftmost, right - lblCount->width()), m_countPosition.y());
}

QString SearchBar::countText(qsizetype count)
{
    return count == 1 ? tr("Total 1 result") : tr("Total %1 results").arg(count);
}

void SearchBar::requestTick()
{
    tButton_Timer();
    m_followUp.start();
}

void SearchBar::setState(const SearchState &state)
{
    m_state = state;
    requestTick();
}

void SearchBar::setKeyword(const QString &keyword)
{
    txtKeyword->setText(keyword);
}

void SearchBar::chooseMethod(int method)
{
    cmbMethod->setCurrentIndex(method);
}

void SearchBar::focusKeyword()
{
    txtKeyword->setFocus(Qt::ShortcutFocusReason);
}

void SearchBar::findNext()
{
    if (btnNext->isEnabled())
        btnNext->click();
}

void SearchBar::findPrevious()
{
    if (btnPrev->isEnabled())
        btnPrev->click();
}

void SearchBar::addShortcuts(QWidget *window)
{
    const auto add = [this, window](QKeySequence::StandardKey key, void (SearchBar::*action)()) {
        connect(new QShortcut(key, window), &QShortcut::activated, this, action);
    };
    add(QKeySequence::Find, &SearchBar::focusKeyword);
    add(QKeySequence::FindNext, &SearchBar::findNext);
    add(QKeySequence::FindPrevious, &SearchBar::findPrevious);
}

QList<QWidget *> SearchBar::focusChain() const
{
    return {cmbMethod, txtKeyword, m_chkMatchCase, btnSearch, btnPrev, btnNext};
}

void SearchBar::btnSearch_Click()
{
    search(m_state.SearchMethod, txtKeyword->text(), Feedback::Announce);
}

void SearchBar::search(int method, const QString &keyword, Feedback feedback)
{
    SearchState &s = m_state;
    s.SearchMethod = method;
    m_lastSearch = {method, keyword, caseSensitivity()};
    const SearchEngine::MatchSummary found =
        SearchEngine::summarizeMatches(method, keyword, m_list, m_lastSearch.cs, m_columns);
    s.ResultCount = found.count;
    if (s.ResultCount >= 1) {
        s.FirstRow = found.firstRow;
        s.LastRow = found.lastRow;
        s.CurrentRow = s.FirstRow;
        if (feedback == Feedback::Announce) {
            Announce::tell(&m_view, countText(s.ResultCount));
            m_view.setFocus();
        }
        selectRow(s.FirstRow);
        if (feedback == Feedback::Announce)
            showCount(countText(s.ResultCount));
    } else {
        s.CurrentRow = s.FirstRow = s.LastRow = s.ResultCount = 0;
        if (feedback == Feedback::Announce) {
            // The focus stays where the search was asked for.
            Announce::tell(QApplication::focusWidget(), tr("Not found!"));
            showCount(tr("Not found!"));
        }
    }
    requestTick();
}

void SearchBar::btnNext_Click()
{
    const qsizetype found =
        SearchEngine::SearchNext(m_state.SearchMethod, txtKeyword->text(), m_state.CurrentRow, m_state.LastRow, m_list,
                                 *m_view.selectionModel(), caseSensitivity(), m_columns);
    stepped(found);
}

void SearchBar::btnPrev_Click()
{
    const qsizetype found =
        SearchEngine::SearchPrevious(m_state.SearchMethod, txtKeyword->text(), m_state.CurrentRow, m_list,
                                     *m_view.selectionModel(), caseSensitivity(), m_columns);
    stepped(found);
}

// A step that found a row gives the list the focus; one that found none changes nothing.
// The list says when the step reached the last match.
void SearchBar::stepped(qsizetype found)
{
    if (found > 0) {
        Announce::tell(&m_view, found == m_state.LastRow ? tr("Last result")
                                                         : countText(m_state.ResultCount));
        m_view.setFocus();
    }
    m_state.CurrentRow = found;
    requestTick();
}

void SearchBar::selectRow(qsizetype row)
{
    m_view.selectionModel()->setCurrentIndex(ViewRows::indexOf(m_view.model(), row),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SearchBar::tButton_Timer()
{
    updateButtons();
    readMethod();
    copySelectedRow();
}

void SearchBar::updateButtons()
{
    const SearchState &s = m_state;
    setEnabledIfChanged(btnSearch,
                        !cmbMethod->currentText().isEmpty() && !txtKeyword->text().isEmpty()
                            && s.SearchMethod != SearchEngine::NoMethod);
    bool previous = false;
    bool next = false;
    if (s.ResultCount <= 1) {
        // both stay disabled
    } else if (s.CurrentRow == s.FirstRow && s.CurrentRow != 0) {
        next = true;
    } else if (s.CurrentRow == s.LastRow && s.CurrentRow != 0) {
        previous = true;
    } else if (s.CurrentRow > 0) {
        previous = next = true;
    }
    setEnabledIfChanged(btnPrev, previous);
    setEnabledIfChanged(btnNext, next);
}

void SearchBar::setColumns(const SearchEngine::SearchColumns &columns)
{
    m_columns = columns;
    requestTick();
}

void SearchBar::readMethod()
{
    const qsizetype method = m_methods.indexOf(cmbMethod->currentText());
    if (method >= 0)
        m_state.SearchMethod = int(method);
}

void SearchBar::copySelectedRow()
{
    const qsizetype row = ViewRows::rowOf(m_view.selectionModel()->currentIndex());
    for (int method = 0; method < SearchEngine::SearchedColumns; ++method)
        setTextIfChanged(m_boxes[size_t(method)], row > 0 ? m_list.cellText(row, m_columns.of(method)) : QString());
}
