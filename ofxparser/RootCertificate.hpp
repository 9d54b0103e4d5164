#pragma once

#include <QByteArray>

namespace OFXParser
{
    // The trust anchor compiled into this build: the PEM text of the root certificate under
    // which device certificates must be issued.
    QByteArray builtInRootCertificate();
}
