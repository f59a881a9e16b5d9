#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>

class ListStore;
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
    SearchBar(QWidget *window, QGroupBox *frame, ListStore &list, std::array<QLineEdit *, 3> boxes,
              const SearchBarLayout &layout);

    // The bar's state, read and set by its window.
    qsizetype ResultCount = 0;
    qsizetype CurrentRow = 0;
    qsizetype FirstRow = 0;
    qsizetype LastRow = 0;
    int SearchMethod = -1;

    QLabel *Label1;
    QComboBox *cmbMethod;
    QLabel *keywordLabel;
    QLineEdit *txtKeyword;
    QLabel *lblCount;
    QPushButton *btnSearch;
    QPushButton *btnPrev;
    QPushButton *btnNext;

    // Runs the tick now and once more on the next turn of the event loop.
    void requestTick();

public Q_SLOTS:
    void btnSearch_Click();
    void btnNext_Click();
    void btnPrev_Click();
    void tButton_Timer();

private:
    void setFonts(QGroupBox *frame);
    void fitMethodBox();
    void showCount(const QString &text);
    void updateButtons();
    void readMethod();
    void copySelectedRow();

    ListStore &m_list;
    std::array<QLineEdit *, 3> m_boxes;
    QStringList m_methods;
    QRect m_keywordBox;     // where the count label may not reach, in pixels
    QPoint m_countPosition; // where the count label stands when its text fits
    std::optional<QFont> m_countFont;
    QTimer m_followUp;
};
