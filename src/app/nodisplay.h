#pragma once

// Without a display Qt cannot make its platform connection and aborts the program with a
// core dump. While the application object is made, such a failure instead says what is
// missing and ends the program with exit status 1.
namespace NoDisplay {

void exitCleanlyIfMissing();
// Once the application object stands: messages are Qt's own again.
void restoreMessages();

} // namespace NoDisplay
