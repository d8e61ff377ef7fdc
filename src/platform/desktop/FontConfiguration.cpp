#include "platform/desktop/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

void readFontConfigurationAhead()
{
    // fontconfig keeps whichever configuration is ready first: a thread that asks for one meanwhile reads its
    // own rather than wait, so nothing is lost if Qt comes first. Joined when the program ends.
    static const std::jthread reader([] { FcInit(); });
}
