// Unit1.ui for the Qt back end: the builder uic generates from it, and the window's pictures.
#include "window/Unit1Form.h"

#include "ui_Unit1.h"

#include "forms/qt/Bitmap.h"
#include "forms/qt/NativeForm.h"
#include "resources/Resources.h"

#include <QIcon>
#include <QPixmap>

namespace {

void SetUpUnit1(QWidget& form) {
    Ui::TForm1 ui;
    ui.setupUi(&form);
    // The banner (Image1 stretches it to its frame) and the icon come from the program's own
    // resources; see forms/qt/Bitmap.h for why they are read there rather than by the form.
    forms::qt::ShowStretched(*ui.Image1, resources::Banner(), resources::StretchedBanner());
    form.setWindowIcon(QIcon(QPixmap::fromImage(forms::qt::IconImage(resources::Icon()))));
}

} // namespace

const forms::TFormDescription Unit1Form{SetUpUnit1};
