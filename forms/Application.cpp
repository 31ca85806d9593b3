#include "forms/Application.h"

#include "forms/Cp1252.h"
#include "forms/ErrorText.h"

#include <QMessageBox>

namespace forms {

TApplication* TApplication::instance_ = nullptr;

namespace {
char fallbackName[] = "Quorlex";
}

TApplication::TApplication(int argc, char** argv)
    : qtArgv_{argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr}
    , qt_(qtArgc_, qtArgv_.data()) {
    instance_ = this;
}

TApplication::~TApplication() {
    mainForm_.reset();
    instance_ = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    QApplication::setApplicationName(ToUnicode(title));
}

int TApplication::Run() {
    if (mainForm_) {
        mainForm_->show();
    }
    return QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (instance_ == nullptr) {
        ShowErrorBox({}, message);
    } else if (instance_->onException_) {
        instance_->onException_(message);
    } else {
        ShowErrorBox(instance_->Title(), message);
    }
}

void TApplication::ShowErrorBox(std::string_view title, std::string_view message) {
    QMessageBox box(QMessageBox::Critical, ToUnicode(title), ToUnicode(ErrorText(message)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace forms
