/* A plug-in library with "Init" and "GetVerbs" but no "DoVerb", built from the public header. */

#include "macro/plugin/kredix_plugin.h"

static void* host;

void Init(void* hostModule)
{
    host = hostModule;
}

const char* GetVerbs(void)
{
    return host ? "Nic\n" : "";
}
