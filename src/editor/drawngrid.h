#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the editor window drawn for the Athena layout puts its controls: the drawing's
// places in twips, spread where the font needs more room than the drawing gives. Each
// column of boxes stands right of the widest caption beside it, the columns stand far
// enough apart for an item's name under its box, and each row of boxes that holds an item
// ID has a line under it for the names.
class DrawnGrid
{
public:
    static constexpr int ColumnCount = 4;

    // What the texts need, in pixels.
    struct Room {
        std::array<int, ColumnCount> captionWidths{}; // the widest caption beside each column's boxes
        int nameWidth = 0;                            // an item's name
    };

    explicit DrawnGrid(const Room &room);

    QSize client() const;
    // A control the drawing places at left, top (twips), of that size (twips).
    QRect place(int left, int top, int width, int height) const;
    // The line under an item box, where its name goes.
    QRect nameUnder(const QRect &box) const;
    // The caption of a box, of the width it needs, right-aligned against the box.
    QRect captionOf(const QRect &box, QSize needed) const;
    // A right end the drawing gives in twips, as near the window's right edge as there, in twips.
    int rightEnd(int right) const;

    // Which column a box that the drawing places at left stands in.
    static int columnOf(int left);

private:
    int x(int left) const;
    int y(int top) const;

    std::array<int, ColumnCount> m_columnLefts{}; // pixels
    int m_nameWidth = 0;
    int m_clientWidth = 0;
};
