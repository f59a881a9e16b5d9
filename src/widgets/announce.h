#pragma once

class QString;
class QWidget;

// Tells a screen reader a short piece of news, such as a search's count. Screen readers
// read the description of the control that takes the focus, and a change of it on the
// control that has it; so the news becomes the description of the control that has the
// focus after it, set before the focus moves there. Where Qt can make an announcement
// (from 6.8), it makes one too.
namespace Announce {

// heardAt: the control that has, or is about to take, the focus.
void tell(QWidget *heardAt, const QString &news);

} // namespace Announce
