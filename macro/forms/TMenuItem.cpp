#include "macro/forms/TMenuItem.h"

#include "platform/ui/TErrorBox.h"

namespace kredix::forms {

void TMenuItem::Click()
{
    if (OnClick)
        GuardedCall([&] { OnClick(this); });
}

} // namespace kredix::forms
