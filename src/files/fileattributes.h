#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX

namespace SafeSave::Support {

// Gives the new file every extended attribute of the old one, its access control list
// (POSIX ACLs are kept as such attributes) and security label included, so that a user
// or a server granted access through them keeps it. 0, or the errno of the first that
// could not be given; a file system without extended attributes has none to give.
int copyExtendedAttributes(int from, int to);

} // namespace SafeSave::Support

#endif
