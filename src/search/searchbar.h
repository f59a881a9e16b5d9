#pragma once

#include "search/searchengine.h"
#include "search/searchstate.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>

class ListStore;
class QAbstractItemView;
class RowMap;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Where a window puts its search bar and what the bar says. Geometry in twips: inside
// the frame, except the arrows when they stand on the window.
struct SearchBarLayout {
    QString methodCaption;
    QStringList methods; // by method number
    QString keywordLabelName;
    QPoint methodLabel;
    QRect method;
    QPoint keywordLabel;
    QRect keyword;
    QPoint count;
    QRect search;
    QRect previous;
    QRect next;
    bool arrowsOnWindow = false;
    QString previousTip;
    QString nextTip;
    QString settingsGroup; // where the user's choices for this bar are kept

    static SearchBarLayout mainWindow();
    static SearchBarLayout itemBrowser();
};

// The search bar of a list window: method, keyword, "Search!", the two arrows and the
// count label, over one list, copying the selected row into three boxes. The tick is the
// one function that computes the buttons, the method and the boxes; it runs whenever
// something it reads may have changed and once more on the next turn of the event loop,
// which shows what a 1 ms polling timer would show without waking the program when idle.
class SearchBar : public QObject
{
    Q_OBJECT

public:
    // Builds the controls in the frame (the arrows on the window when the layout says so).
    // The view shows the list, and holds its selection and the focus a search gives it.
    SearchBar(QWidget *window, QGroupBox *frame, const ListStore &list, QAbstractItemView &view,
              std::array<QLineEdit *, SearchEngine::SearchedColumns> boxes, const SearchBarLayout &layout);

    const SearchState &state() const { return m_state; }
    void setState(const SearchState &state);

    // How a search tells its result: "Search!" selects the first match with the focus on
    // the list and shows the count; Quietly only selects it.
    enum class Feedback { Announce, Quietly };
    // A search with this method and keyword, as "Search!" runs it.
    void search(int method, const QString &keyword, Feedback feedback);

    // The columns the methods search and the three boxes show: by default the first three.
    void setColumns(const SearchEngine::SearchColumns &columns);
    const SearchEngine::SearchColumns &columns() const { return m_columns; }

    // Whether Name and JName searches tell capitals from small letters ("Match case").
    Qt::CaseSensitivity caseSensitivity() const;

    // The keyword box's text, and the method box's choice by method number.
    void setKeyword(const QString &keyword);
    void chooseMethod(int method);

    // The keys of a window that searches: the keyword box takes the focus; an arrow that
    // is enabled is pressed.
    void focusKeyword();
    void findNext();
    void findPrevious();
    // Gives the window the keys for these three: Find, Find Next and Find Previous as the
    // platform has them (Ctrl+F, F3 and Shift+F3 on most).
    void addShortcuts(QWidget *window);

    // The bar's controls in their tab order.
    QList<QWidget *> focusChain() const;

    // Runs the tick now and once more on the next turn of the event loop.
    void requestTick();

public Q_SLOTS:
    void btnSearch_Click();
    void btnNext_Click();
    void btnPrev_Click();
    void tButton_Timer();

private:
    void setFonts(QGroupBox *frame);
    void placeMatchCase(QGroupBox *frame, const QString &settingsGroup);
    void fitMethodBox();
    void showCount(const QString &text);
    static QString countText(qsizetype count);
    void followRowEdit(const RowMap &map);
    void updateButtons();
    void readMethod();
    void copySelectedRow();
    void selectRow(qsizetype row);
    void stepped(qsizetype found);

    QLabel *Label1;
    QComboBox *cmbMethod;
    QLabel *m_keywordLabel;
    QLineEdit *txtKeyword;
    QLabel *lblCount;
    QCheckBox *m_chkMatchCase;
    QPushButton *btnSearch;
    QPushButton *btnPrev;
    QPushButton *btnNext;

    SearchState m_state;
    // What the last "Search!" looked for, to count its matches again when rows move.
    struct LastSearch {
        int method = SearchEngine::NoMethod;
        QString keyword;
        Qt::CaseSensitivity cs = Qt::CaseSensitive;
    } m_lastSearch;
    const ListStore &m_list;
    QAbstractItemView &m_view;
    SearchEngine::SearchColumns m_columns;
    std::array<QLineEdit *, SearchEngine::SearchedColumns> m_boxes;
    QStringList m_methods;
    QPoint m_countPosition; // where the count label stands when its text fits
    std::optional<QFont> m_countFont;
    QTimer m_followUp;
};
