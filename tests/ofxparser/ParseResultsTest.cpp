/*
 * Checks that parser result types register with Qt under namespaced names and start empty, and
 * that a status round-trips through a data stream.
 */
#include "ParseResults.hpp"

#include <QBuffer>
#include <QMetaType>

#include <gtest/gtest.h>

TEST(ParseResults, TypesAreKnownToQtByTheirFullNames)
{
    OFXParser::registerMetaTypes();
    for (const char* name : {"OFXParser::VerificationStatus", "OFXParser::OnvifMetaData", "OFXParser::VideoData", "OFXParser::TimelineData"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;

    EXPECT_FALSE(OFXParser::VideoData().resolution.isValid());
    EXPECT_EQ(OFXParser::OnvifMetaData().value, 0u);
}

TEST(ParseResults, StatusTravelsThroughADataStreamAsItsNumber)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << OFXParser::kTampered;
    }
    QDataStream                   in(bytes);
    // Starts from another status so the read must change it.
    OFXParser::VerificationStatus status = OFXParser::kIdle;
    in >> status;
    EXPECT_EQ(status, OFXParser::kTampered);
    // Four bytes: the status goes out as a 32-bit number.
    EXPECT_EQ(bytes.size(), 4);
}
