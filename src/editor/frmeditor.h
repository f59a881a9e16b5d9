#pragma once

#include "editor/fieldedit.h"
#include "editor/itemnamehints.h"
#include "monster_db/recordlayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class FieldMeanings;
class ListStore;
class MonsterDocument;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor window ("Modify"): the fields of one monster row in one box each, as its
// record layout names them (the 55 of the Athena layout in the window drawn for them).
// Modify fills them from the selected row of the monster list; Okay writes them back into
// that row, Cancel or the close box drop them. One modeless window for the whole program
// and layout; closing hides it and empties its boxes, while Index and pCount keep their
// values.
class frmEditor : public QWidget
{
    Q_OBJECT

public:
    // Okay writes into the document, which outlives the window. The boxes are those of the
    // document's record layout at the time.
    explicit frmEditor(MonsterDocument &document);

    const RecordLayout &recordLayout() const { return m_layout; }
    // The field whose box the "..." button of that index fills.
    int itemFieldBox(int index) const { return m_layout.itemFields.at(index).id; }

    // The row Modify read (1-based, 0 before the first Modify) and its sub-item count then.
    qsizetype Index = 0;
    int pCount = 0;

    // Box k shows field k: the row's text for 0, sub-item k above.
    QString fieldText(int k) const;
    void setFieldText(int k, const QString &text);

    // Where the names beside the item IDs come from.
    void setItemNamesLoader(ItemNameHints::Loader load);
    // Which rows may be given another ID and name: those the file does not hold yet (new,
    // copied or pasted and not saved). Their locked boxes are open to typing.
    void setNamingAllowed(std::function<bool(qsizetype row)> allowed);

    // True while the window is open with a box whose text Okay has not written.
    bool hasUnwrittenEdits() const;

    // Fills the boxes from the row (the list's selected row) and shows the window, or
    // brings it to the front when it is open already. Does nothing for no row.
    void Modify(qsizetype row);

Q_SIGNALS:
    // A "..." button was clicked: its index, 0 to 12.
    void itemButtonClicked(int index);

public Q_SLOTS:
    // Writes the boxes into row Index and closes. Writes nothing and stays open, with a
    // message, when the list was reloaded since Modify or a box cannot be encoded.
    void btnOkay_Click();
    void btnCancel_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int fieldCount() const { return m_layout.count(); }
    QLabel *makeGreeting();
    void buildControls();
    void fill(int k, QByteArrayView bytes);
    void showRowAnew();
    void clearBoxes();
    void forgetShownBytes();
    void open();
    bool rowStillThere() const;
    void openNaming(bool naming);
    bool idIsFree(const QByteArray &id);
    std::optional<QList<QByteArray>> encodedBoxes();
    QList<QByteArray> currentFields() const;

    // The "..." buttons beside the item-ID boxes, in the order of the layout's item fields.
    std::vector<QPushButton *> btnItmBrowser;
    QPushButton *btnOkay;
    QPushButton *btnCancel;

    ItemNameHints *m_itemNames = nullptr;
    FieldMeanings *m_meanings = nullptr;
    MonsterDocument &m_document;
    const ListStore &m_monsters;
    RecordLayout m_layout;
    std::vector<QLineEdit *> m_boxes;
    // What Modify put into each box: the row's bytes and the text the box showed for them.
    std::vector<FieldEdit::Shown> m_shown;
    // Why Index no longer names the row Modify read.
    enum class RowGone { No, Reloaded, Deleted };
    RowGone m_rowGone = RowGone::No;
    std::function<bool(qsizetype row)> m_namingAllowed;
    bool m_naming = false; // the row shown may be named
};
