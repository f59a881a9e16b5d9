/*
 * Hands a list of problems to a Qt table view, one problem a row under three columns. setProblems
 * swaps the whole vector inside a model reset, and the view then pulls counts, cells and headings
 * through the overrides.
 */
#include "problems/problemmodel.h"

void ProblemModel::setProblems(std::vector<Problem> problems)
{
    beginResetModel();
    m_problems = std::move(problems);
    endResetModel();
}

int ProblemModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which is a cell, has no rows below it.
    return parent.isValid() ? 0 : int(m_problems.size());
}

int ProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProblemModel::data(const QModelIndex &index, int role) const
{
    // The row is checked first because problem() indexes the vector without a check of its own.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const Problem &shown = problem(index.row());
    switch (index.column()) {
    case LineColumn:
        return role == Qt::DisplayRole ? QVariant(shown.line) : QVariant(tr("Line %1").arg(shown.line));
    case FieldColumn:
        return shown.fieldName;
    case MessageColumn:
        return shown.message;
    default:
        return {};
    }
}

QVariant ProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return tr("Line");
    case FieldColumn:
        return tr("Field");
    case MessageColumn:
        return tr("Problem");
    default:
        return {};
    }
}
