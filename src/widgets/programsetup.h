#pragma once

// What the program sets up once its QApplication exists; the screenshot tool and the
// window probe do the same, so that they show and measure the program as it runs. The
// program keeps the desktop's font; the layouts, made for an 8.25-point one, grow with a
// larger one. Every window, the item browser's included, shows the program's icon, and the
// control with the focus stands out from the window under any palette.
void applyProgramLook();
