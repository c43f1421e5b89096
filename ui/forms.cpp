#include "forms.h"

#include "about_box.h"
#include "main_window.h"
#include "result_messages.h"
#include "settings_dialog.h"

namespace gridora {

void CreateForms() {
    CreateMainForm();
    CreateDialogs();
}

void CreateMainForm() {
    Form1 = new TForm1;
}

void CreateDialogs() {
    if (Form2 != nullptr) {
        return;
    }
    Form2 = new TForm2(Form1);
    Form4 = new TForm4(Form1);
    Form5 = new TForm5(Form1);
    Form3 = new TForm3(Form1);
}

void DestroyForms() {
    delete Form1; // the dialogs are its children
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}

} // namespace gridora
