#include "editor/drawngrid.h"

#include "monster_db/monsterfields.h"
#include "widgets/controls.h"

#include <algorithm>
#include <vector>

namespace {

// The drawing, in twips.
constexpr int ClientWidth = 8790;
constexpr int ClientHeight = 7170;
constexpr std::array<int, DrawnGrid::ColumnCount> ColumnLefts = {960, 3000, 5160, 7200};
constexpr int ColumnWidth = 1215; // a box, or an item box with its "..." beside it
constexpr int BoxHeight = 285;
constexpr int LabelGap = 45;  // between a caption's right end and its box
constexpr int RowPitch = 360; // from a row of boxes to the next in a band
// Okay and Cancel stand this far left of the last column's boxes.
constexpr int ButtonsInset = 240;

// Added here, in twips: the line of names under a row of item boxes, the least room between
// a caption and the box left of it, and between a name and the next column's controls.
constexpr int NameLine = 180;
constexpr int CaptionRoom = 90;
constexpr int NameGap = ButtonsInset + 30;
constexpr int LeftMargin = 120;

// The drawing's rows: their tops, and whether an item box stands in them.
struct Rows {
    std::vector<int> tops;
    std::vector<bool> holdItem;
};

const Rows &drawnRows()
{
    static const Rows rows = [] {
        std::vector<int> tops;
        for (const MonsterFields::Field &field : MonsterFields::fields)
            tops.push_back(field.top);
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        Rows made{tops, std::vector<bool>(tops.size(), false)};
        for (int box : MonsterFields::itemFieldBoxes)
            made.holdItem[size_t(std::find(tops.begin(), tops.end(), MonsterFields::fields[size_t(box)].top)
                                 - tops.begin())] = true;
        return made;
    }();
    return rows;
}

// How much lower than drawn a place at top stands: a line of names under each row of
// item boxes above it, and where the next row follows such a row more closely than rows
// of boxes follow each other, what brings it as far under the names.
int pushedDown(int top)
{
    const Rows &rows = drawnRows();
    int pushed = 0;
    for (size_t i = 0; i < rows.tops.size() && rows.tops[i] < top; ++i) {
        if (!rows.holdItem[i])
            continue;
        pushed += NameLine;
        if (i + 1 < rows.tops.size() && rows.tops[i + 1] <= top)
            pushed += qMax(0, RowPitch - (rows.tops[i + 1] - rows.tops[i]));
    }
    return pushed;
}

} // namespace

DrawnGrid::DrawnGrid(const Room &room)
    : m_nameWidth(room.nameWidth)
{
    using Twips::toPixels;
    m_columnLefts[0] = qMax(toPixels(ColumnLefts[0]), toPixels(LeftMargin + LabelGap) + room.captionWidths[0]);
    for (int c = 1; c < ColumnCount; ++c) {
        const int drawn = toPixels(ColumnLefts[c] - ColumnLefts[c - 1]);
        const int forCaption = toPixels(ColumnWidth + CaptionRoom + LabelGap) + room.captionWidths[c];
        const int forName = room.nameWidth + toPixels(NameGap);
        m_columnLefts[c] = m_columnLefts[c - 1] + qMax(drawn, qMax(forCaption, forName));
    }
    const int last = m_columnLefts[ColumnCount - 1];
    const int rightMargin = toPixels(ClientWidth - ColumnLefts[ColumnCount - 1] - ColumnWidth);
    m_clientWidth = last + qMax(toPixels(ColumnWidth), room.nameWidth) + rightMargin;
}

QSize DrawnGrid::client() const
{
    return {m_clientWidth, y(ClientHeight)};
}

int DrawnGrid::columnOf(int left)
{
    int column = 0;
    for (int c = 1; c < ColumnCount; ++c)
        if (left >= ColumnLefts[c] - ButtonsInset)
            column = c;
    return column;
}

// Left of the first column's boxes the drawing stands as it is (the greeting, the rule);
// from there on a place moves with its column.
int DrawnGrid::x(int left) const
{
    if (left < ColumnLefts[0])
        return Twips::toPixels(left);
    const int c = columnOf(left);
    return m_columnLefts[c] + Twips::toPixels(left - ColumnLefts[c]);
}

int DrawnGrid::y(int top) const
{
    return Twips::toPixels(top + pushedDown(top));
}

QRect DrawnGrid::place(int left, int top, int width, int height) const
{
    return QRect(x(left), y(top), Twips::toPixels(width), Twips::toPixels(height));
}

QRect DrawnGrid::nameUnder(const QRect &box) const
{
    return QRect(box.left(), box.top() + Twips::toPixels(BoxHeight), m_nameWidth, Twips::toPixels(NameLine));
}

QRect DrawnGrid::captionOf(const QRect &box, QSize needed) const
{
    const int right = box.left() - Twips::toPixels(LabelGap);
    return QRect(right - needed.width(), box.top(), needed.width(), qMax(needed.height(), box.height()));
}

int DrawnGrid::rightEnd(int right) const
{
    return right + qRound((m_clientWidth - Twips::toPixels(ClientWidth)) * 15 / Twips::scale());
}
