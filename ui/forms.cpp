/*
 * Builds the four dialogs under one owner; Form2, set first, marks the work as done.
 */
#include "forms.h"

#include "about_box.h"
#include "result_messages.h"
#include "settings_dialog.h"

namespace gridora {

void CreateDialogs(QWidget& owner) {
    if (Form2 != nullptr) {
        return;
    }
    Form2 = new TForm2(&owner);
    Form4 = new TForm4(&owner);
    Form5 = new TForm5(&owner);
    Form3 = new TForm3(&owner);
}

} // namespace gridora
