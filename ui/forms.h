// The program's windows, one instance each: the main window, which the entry point makes and
// shows, and the four dialogs it owns, made once after its first frame.
#pragma once

class QWidget;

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

/// Creates the four dialogs as children of owner, the main window, in their order (About,
/// Settings, draw, winner), once; later calls do nothing. The main window calls it after its
/// first frame and before it shows any dialog.
void CreateDialogs(QWidget& owner);

} // namespace gridora
