#include "VideoDecoderThreads.hpp"

#include <QDebug>
#include <QThread>

#include <gst/gst.h>

#include <algorithm>
#include <cstring>

namespace SecuredPlayer
{
    namespace
    {
        constexpr int  kMostThreads       = 4;
        constexpr char kThreadsProperty[] = "max-threads";  // 0: one per core

        bool isVideoDecoder(GstElement* element)
        {
            GstElementFactory* factory = gst_element_get_factory(element);
            if (!factory)
                return false;
            const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
            return klass && std::strstr(klass, "Decoder") && std::strstr(klass, "Video");
        }

        // Runs on whichever thread adds an element to a bin, before the element starts.
        gboolean onElementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
        {
            if (count < 2)
                return TRUE;
            auto* element = GST_ELEMENT(g_value_get_object(&values[1]));
            if (!element || !isVideoDecoder(element))
                return TRUE;
            GParamSpec* threads = g_object_class_find_property(G_OBJECT_GET_CLASS(element), kThreadsProperty);
            if (!threads || threads->value_type != G_TYPE_INT)
                return TRUE;
            gint chosen = 0;
            g_object_get(element, kThreadsProperty, &chosen, nullptr);
            if (chosen == 0)
                g_object_set(element, kThreadsProperty, videoDecoderThreadLimit(), nullptr);
            return TRUE;  // stays installed
        }

        void installHook()
        {
            if (!gst_is_initialized())
                gst_init(nullptr, nullptr);
            // The hook sees every element added to any bin of the process, the media back end's
            // decoding bins included, whose decoders are not reachable through Qt's interfaces.
            const guint signal = g_signal_lookup("element-added", GST_TYPE_BIN);
            if (signal == 0)
            {
                qWarning() << "Video decoders keep one thread per core: the media back end has no element-added signal";
                return;
            }
            g_signal_add_emission_hook(signal, 0, onElementAdded, nullptr, nullptr);
        }
    }

    int videoDecoderThreadLimit()
    {
        return std::clamp(QThread::idealThreadCount(), 1, kMostThreads);
    }

    void limitVideoDecoderThreads()
    {
        [[maybe_unused]] static const bool installed = (installHook(), true);
    }
}
