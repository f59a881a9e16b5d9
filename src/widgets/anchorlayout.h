#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// A window laid out at fixed places (its design size) that may grow: each control named
// here keeps its distance to the edges it is anchored to, and grows with the window where
// it is told to. Controls not named stay where they were placed. The design size is also
// the smallest the window can be.
class AnchorLayout : public QLayout
{
public:
    enum Anchor {
        Right = 1,      // keeps its distance to the right edge
        Bottom = 2,     // keeps its distance to the bottom edge
        GrowWidth = 4,  // its right edge keeps its distance to the window's
        GrowHeight = 8, // its bottom edge keeps its distance to the window's
    };
    Q_DECLARE_FLAGS(Anchors, Anchor)

    AnchorLayout(QWidget *parent, QSize designSize);
    ~AnchorLayout() override;

    // The window may have to be larger than its design (a text wider than the drawing left
    // room for): it is never smaller than this, and its controls stand as when it was made
    // that large.
    void setSmallestSize(QSize size);

    // The control as it is placed now is where it stands at the design size. A control
    // that does not grow keeps the size it gives itself (a label sized to its text).
    void anchor(QWidget *widget, Anchors anchors);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Entry {
        QLayoutItem *item;
        QRect design;
        Anchors anchors;
    };

    QSize m_designSize;
    QSize m_smallestSize;
    QList<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Anchors)
