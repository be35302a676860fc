#include "platform/scheme.h"

namespace platform {
namespace {
Scheme current = Scheme::Usual;
}

Scheme scheme()
{
    return current;
}

void setScheme(Scheme s)
{
    current = s;
}

QString artworkFolder(Scheme s)
{
    // The high-contrast artwork is a second set generated beside the first, with
    // the same names and ids.
    return s == Scheme::Contrast ? QStringLiteral(":/symbols/contraste") : QStringLiteral(":/symbols");
}

} // namespace platform
