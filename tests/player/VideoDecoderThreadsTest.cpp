// The video decoders of the media back end decode with a bounded number of threads: each thread
// keeps a decoded picture of its own.
#include "ControllerFixture.hpp"
#include "VideoDecoderThreads.hpp"

#include <gst/gst.h>

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace
{
    using SecuredPlayer::videoDecoderThreadLimit;

    int decoderThreads(GstElement* decoder)
    {
        // The value starts at -1 so that a read which sets nothing shows up as below any expected
        // limit of 1 or more.
        gint threads = -1;
        g_object_get(decoder, "max-threads", &threads, nullptr);
        return threads;
    }

    // Keeps every video decoder added to a bin of the process while it lives.
    class DecoderWitness
    {
    public:
        // The emission hook is installed on GstBin's class signal, so it fires for every bin in
        // the process, including bins the test cannot reach. It must therefore exist before any
        // pipeline is built.
        DecoderWitness()
            : m_signal(g_signal_lookup("element-added", GST_TYPE_BIN)),
              m_hook(g_signal_add_emission_hook(m_signal, 0, &DecoderWitness::onElementAdded, this, nullptr))
        {
        }
        ~DecoderWitness()
        {
            // The hook is removed before the references are dropped, so no callback can run on a
            // witness that is being destroyed.
            g_signal_remove_emission_hook(m_signal, m_hook);
            for (GstElement* decoder : m_decoders)
                gst_object_unref(decoder);
        }
        std::vector<GstElement*> decoders() const
        {
            // The hook can fire on other threads, hence the lock. The caller gets a copy without
            // extra references, and its pointers stay valid only while the witness lives.
            std::lock_guard lock(m_mutex);
            return m_decoders;
        }

    private:
        static gboolean onElementAdded(GSignalInvocationHint*, guint, const GValue* values, gpointer self)
        {
            // values[0] is the emitting bin and values[1] is the element that was added.
            auto* element = GST_ELEMENT(g_value_get_object(&values[1]));
            GstElementFactory* factory = gst_element_get_factory(element);
            // Elements without a factory are skipped. Class strings such as "Codec/Decoder/Video"
            // match by substring.
            const gchar* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
            if (klass && std::strstr(klass, "Decoder/Video"))
            {
                auto* witness = static_cast<DecoderWitness*>(self);
                std::lock_guard lock(witness->m_mutex);
                // A reference is taken so each decoder outlives its pipeline until the witness is
                // destroyed.
                witness->m_decoders.push_back(GST_ELEMENT(gst_object_ref(element)));
            }
            // Returning TRUE keeps the hook installed for later emissions.
            return TRUE;
        }

        guint                    m_signal;
        gulong                   m_hook;
        mutable std::mutex       m_mutex;
        std::vector<GstElement*> m_decoders;
    };
}

TEST(VideoDecoderThreads, ADecoderWhoseThreadsWereChosenKeepsThem)
{
    SecuredPlayer::limitVideoDecoderThreads();
    EXPECT_GE(videoDecoderThreadLimit(), 1);
    EXPECT_LE(videoDecoderThreadLimit(), 4);
    GstElement* bin    = gst_bin_new(nullptr);
    GstElement* chosen = gst_element_factory_make("avdec_h264", nullptr);
    GstElement* left   = gst_element_factory_make("avdec_h264", nullptr);
    ASSERT_TRUE(chosen && left);
    // The thread count is set before the decoder joins a bin; the expectations below require that
    // this explicit choice of 1 survives, while the untouched decoder gets the limit.
    g_object_set(chosen, "max-threads", 1, nullptr);
    gst_bin_add_many(GST_BIN(bin), chosen, left, nullptr);
    EXPECT_EQ(decoderThreads(chosen), 1);
    EXPECT_EQ(decoderThreads(left), videoDecoderThreadLimit());
    // The bin owns both decoders after gst_bin_add_many, so this one unref releases all three
    // objects.
    gst_object_unref(bin);
}

namespace PlayerTest
{
    // The decoder Qt Multimedia builds for an export, which no interface of Qt reaches.
    TEST_F(ControllerTest, ThePlayersVideoDecoderDecodesWithTheLimitedThreads)
    {
        // The witness is created before open() so that decoders made while opening are caught.
        DecoderWitness witness;
        open(media().twoStretches);
        attachOutputs();
        const std::vector<GstElement*> decoders = witness.decoders();
        // Without this check an empty list would let the loop below pass without testing anything.
        ASSERT_FALSE(decoders.empty());
        for (GstElement* decoder : decoders)
            EXPECT_EQ(decoderThreads(decoder), videoDecoderThreadLimit()) << GST_OBJECT_NAME(decoder);
    }
}
