#pragma once

#include "checks/problemfinder.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class QTextStream;

// How a check's problems are printed: one "FILE:LINE: FIELD: message" line each, as
// compilers print theirs so that CI and editors can point at them, then a summary; or one
// JSON document for scripts.
struct CheckReport {
    QString file; // as the command line named it
    QString layoutName;
    qsizetype records = 0;
    bool itemsChecked = false; // an item database was given
    std::vector<Problem> problems;

    void writeText(QTextStream &out) const;
    void writeJson(QTextStream &out) const;
    QString summary() const;

    Q_DECLARE_TR_FUNCTIONS(CheckReport)
};
