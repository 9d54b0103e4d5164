#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace SecuredPlayer
{
    // State of the media source as the screens see it.
    class SourceStatusClass
    {
        Q_GADGET
        QML_NAMED_ELEMENT(sourceStatus)
        QML_UNCREATABLE("Enum only, cannot create SourceStatusClass")

    public:
        enum SourceStatus
        {
            Empty       = 0,
            Checking    = 1,
            Unsupported = 2,
            Valid       = 3
        };
        Q_ENUM(SourceStatus)
    };

    // The verification verdict as the screens see it. Its order differs from the parser's
    // statuses: tampered is 4 here and verified 5.
    class VerificationStatusClass
    {
        Q_GADGET
        QML_NAMED_ELEMENT(verificationStatus)
        QML_UNCREATABLE("Enum only, cannot create VerificationStatusClass")

    public:
        enum VerificationStatus
        {
            Idle       = 0,
            Parsing    = 1,
            NotSigned  = 2,
            InProgress = 3,
            Tampered   = 4,
            Verified   = 5
        };
        Q_ENUM(VerificationStatus)
    };

    using SourceStatus       = SourceStatusClass::SourceStatus;
    using VerificationStatus = VerificationStatusClass::VerificationStatus;
}
