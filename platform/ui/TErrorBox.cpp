#include "platform/ui/TErrorBox.h"

#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TPromptService.h"

#include <QtGlobal>

namespace kredix {

QString ExceptionMessage(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? texts::UnknownError : text;
    } catch (...) {
    }
    return texts::UnknownError;
}

void ShowException(std::exception_ptr error) noexcept
{
    QString message;
    try {
        message = ExceptionMessage(error);
        Prompts().ShowError(message);
    } catch (...) {
        qWarning("Error box could not be shown: %s", qUtf8Printable(message));
    }
}

bool GuardedCall(const std::function<void()>& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        ShowException(std::current_exception());
    }
    return false;
}

} // namespace kredix
