/* A plug-in library for the plug-in host's tests. It counts its "Init" calls, offers two verbs and,
   for verb n, draws n + 1 lines through a function that the test program exports, found through the
   host module handle as real plug-ins find the host's exported functions. Built without "DoVerb"
   when KREDIX_NO_DOVERB is defined. */

#include "document/plugins/KredixPlugin.h"

#include <dlfcn.h>

typedef int32_t (*TTestLine)(double x1, double y1, double x2, double y2);

static int initCount;
static void* host;

void Init(void* hostModule)
{
    ++initCount;
    host = hostModule;
}

int TestInitCount(void)
{
    return initCount;
}

const char* GetVerbs(void)
{
    return "Linia\nDwie linie\n";
}

#ifndef KREDIX_NO_DOVERB
void DoVerb(int32_t verb)
{
    TTestLine line = host ? (TTestLine)dlsym(host, "kredixTestLine") : 0;
    if (!line)
        return;
    for (int32_t i = 0; i <= verb; ++i)
        line(0.0, 10.0 * i, 50.0, 10.0 * i);
}
#endif
