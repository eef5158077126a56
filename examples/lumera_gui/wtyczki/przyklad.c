/* The example's plug-in: one verb, "Kwadrat", that draws a square of four lines through the
   functions the program exports (kredix_plugin.h), found through the program's module handle. */

#include "macro/plugin/kredix_plugin.h"

#include <dlfcn.h>

static __typeof__(lmLine)* line;

void Init(void* hostModule)
{
    line = (__typeof__(lmLine)*)dlsym(hostModule, "lmLine");
}

const char* GetVerbs(void)
{
    return "Kwadrat\n";
}

void DoVerb(int32_t verb)
{
    static const double corners[5][2] = {{120, 20}, {160, 20}, {160, 60}, {120, 60}, {120, 20}};
    if (verb != 0 || !line)
        return;
    for (int i = 0; i < 4; ++i)
        line(0, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], 1, 0, 0, 0, 0);
}
