// The fonts every view draws with (Shell().fonts), made once by the frame and by the test
// frames that hold a section's window as the program does.
#pragma once

// Makes the fonts and loads the hand cursor from Shell().instance.
void CreateShellFonts();
// Deletes them and empties Shell().fonts.
void DeleteShellFonts();
