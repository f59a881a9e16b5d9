#pragma once

#include "checks/numberset.h"
#include "checks/problemfinder.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class ListStore;

// Keeps the problems of a list current while it is edited: after each change the list is
// checked anew, a part at a time between the window's events, so that a large list never
// stops the window.
class ProblemWatch : public QObject
{
    Q_OBJECT

public:
    // Records checked between two turns of the event loop: some 10 ms of work.
    static constexpr qsizetype RowsPerStep = 20000;

    explicit ProblemWatch(const ListStore &rows, QObject *parent = nullptr);
    ~ProblemWatch() override;

    void setRules(const RecordRules &rules);
    // The item database's IDs; none to read item IDs as numbers only.
    void setItemIds(std::optional<NumberSet> itemIds);

    // Checks the list now and after every change until stop().
    void start();
    void stop();

    bool isChecking() const { return m_scan != nullptr; }
    // The problems of the last check that ran to its end.
    const std::vector<Problem> &problems() const { return m_problems; }

Q_SIGNALS:
    void progress(qsizetype checked, qsizetype total);
    // problems() are those of the list as it is now.
    void checked();

private:
    void changed();
    void restart();
    void step();

    const ListStore &m_rows;
    RecordRules m_rules;
    std::optional<NumberSet> m_itemIds;
    std::unique_ptr<ProblemScan> m_scan;
    std::vector<Problem> m_problems;
    bool m_watching = false;
    QTimer m_settle; // a burst of changes is checked once
    QTimer m_next;
};
