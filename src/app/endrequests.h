#pragma once

#include <QObject>

class QSocketNotifier;

// The program being told to end from outside: SIGTERM (a shutdown, `kill`), SIGHUP (the
// terminal or the session closing) and the session manager's request when the user logs
// out. Each arrives as endRequested() on the main thread, so that unsaved edits can be
// kept in a recovery copy before the program ends.
class EndRequests : public QObject
{
    Q_OBJECT

public:
    explicit EndRequests(QObject *parent = nullptr);
    ~EndRequests() override;

Q_SIGNALS:
    void endRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};
