#include "macro/component/TScreen.h"

namespace kredix {

TScreen* TScreen::Instance()
{
    static auto* screen = new TScreen;
    return screen;
}

} // namespace kredix
