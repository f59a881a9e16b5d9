#pragma once

class ListStore;

// The generated monster database loaded once, for the jobs that work on a full list.
namespace LoadedMonsters {

// Loads on the first call; a failed load ends the program with the loader's message.
const ListStore &list();

} // namespace LoadedMonsters
