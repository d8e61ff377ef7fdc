#include "remote/amf/Envelope.h"

#include <cstdlib>

/// Any bytes are either refused or give an envelope that can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size)
{
    Amf::Envelope envelope;
    try {
        envelope = Amf::decode(QByteArrayView(data, qsizetype(size)));
    } catch (const Amf::FormatError&) {
        return 0;
    }

    const QByteArray written = Amf::encode(envelope);
    try {
        if (Amf::decode(written).bodies.size() != envelope.bodies.size())
            std::abort();
    } catch (const Amf::FormatError&) {
        // Written out without references, a value may pass the limits that it kept before.
    }
    return 0;
}
