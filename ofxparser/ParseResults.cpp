/*
 * Registers each result type with Qt's meta-type system under its namespaced name, the same names
 * that VideoParser's signals use.
 */
#include "ParseResults.hpp"

#include "FileIdentity.hpp"

namespace OFXParser
{
    void registerMetaTypes()
    {
        qRegisterMetaType<VerificationStatus>("OFXParser::VerificationStatus");
        qRegisterMetaType<OnvifMetaData>("OFXParser::OnvifMetaData");
        qRegisterMetaType<VideoData>("OFXParser::VideoData");
        qRegisterMetaType<TimelineData>("OFXParser::TimelineData");
        qRegisterMetaType<FileIdentity>("OFXParser::FileIdentity");
    }
}
