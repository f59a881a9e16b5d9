/*
 * Stores the news as the control's accessible description, then sends the announcement event where
 * Qt has one; a null control is passed over.
 */
#include "widgets/announce.h"

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace Announce {

void tell(QWidget *heardAt, const QString &news)
{
    if (!heardAt)
        return;
    heardAt->setAccessibleDescription(news);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(heardAt, news);
    QAccessible::updateAccessibility(&announcement);
#endif
}

} // namespace Announce
