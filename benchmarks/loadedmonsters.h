#pragma once

class ListStore;

// The generated monster databases loaded once, for the jobs that work on a full list.
namespace LoadedMonsters {

// Each loads on its first call; a failed load ends the program with the loader's message.
const ListStore &list();
// The Japanese database, its code page found as a user's would be; one found to be no
// double-byte page ends the program too.
const ListStore &shiftJisList();

} // namespace LoadedMonsters
