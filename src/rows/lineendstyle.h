#pragma once

class ListStore;

// Which line ends a file uses: one kind, several, or none at all.
enum class LineEndStyle { None, Lf, CrLf, Cr, Mixed };

// The line ends the list holds, in its records and the lines around them.
LineEndStyle lineEndStyleOf(const ListStore &list);
