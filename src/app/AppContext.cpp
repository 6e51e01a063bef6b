/*
 * Gives the running program its one context, made at first call.
 */
#include "app/AppContext.h"

AppContext &AppContext::instance()
{
    static AppContext context;
    return context;
}
