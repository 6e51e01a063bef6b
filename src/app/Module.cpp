/*
 * Hands out the single Module of the run, made on first call.
 */
#include "app/Module.h"

Module &Module::instance()
{
    static Module module;
    return module;
}
