// The program's five windows, one instance each, created once at start-up.
#pragma once

namespace gridora {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

inline TForm1* Form1 = nullptr; // main window
inline TForm2* Form2 = nullptr; // About box
inline TForm3* Form3 = nullptr; // winner message
inline TForm4* Form4 = nullptr; // Settings dialog
inline TForm5* Form5 = nullptr; // draw message

/// Creates the windows in their start-up order: main window, About, Settings, draw, winner.
void CreateForms();
/// Creates the main window alone; the program shows it before the dialogs exist.
void CreateMainForm();
/// Creates the four dialogs in their order, once; later calls do nothing. The main window
/// calls it after its first frame and before it shows any dialog.
void CreateDialogs();
/// Deletes all five windows (tests start each case afresh).
void DestroyForms();

} // namespace gridora
