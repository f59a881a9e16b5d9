#pragma once

class QPalette;

// Styles draw the mark of the control with the focus in the palette's highlight colour, or
// a darker shade of it. Where that stands out less than 3:1 from the window, as in some
// dark palettes, a ring in the window's text colour goes round the control as well.
namespace FocusRing {

// Follows the focus in every window of the program from now on.
void install();

// Whether the palette's highlight and its darker shade both keep 3:1 against the window.
bool highlightShowsFocus(const QPalette &palette);

} // namespace FocusRing
