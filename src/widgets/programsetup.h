#pragma once

// What the program sets up once its QApplication exists; the screenshot tool and the
// window probe do the same, so that they show and measure the program as it runs. The
// layouts are measured for an 8-point dialog font (the platform's family is kept), and
// every window, the item browser's included, shows the program's icon.
void applyProgramLook();
