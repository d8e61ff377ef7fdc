#pragma once

#include "remote/amf/ClassAliases.h"
#include "remote/amf/Input.h"
#include "remote/amf/Markers.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace Amf {

/// Reads the AMF3 values of one envelope header or body, which share their reference tables.
class Reader
{
public:
    explicit Reader(Input& input);

    /// Reads a value that lies inside \a depth others.
    QVariant readValue(int depth);

private:
    struct Traits
    {
        ClassAlias alias;
        QStringList sealedNames;
        bool isExternalised = false;
        bool isDynamic = false;
    };

    struct Referable
    {
        QVariant value;
        qint64 cost = 0;
        /// The levels of values inside it.
        int height = 0;
    };

    /// The names of the members that the bits of one flag byte stand for, low bit first.
    using FlagNames = std::initializer_list<const char*>;

    quint32 readU29();
    QString readString();
    QVariant readReferable(Amf3 marker, int depth);
    QVariant readContent(Amf3 marker, quint32 header, int depth);
    QVariant resolve(quint32 index, int depth);
    QVariant readArray(quint32 count, int depth);
    QVariant readObject(quint32 header, int depth);
    Traits readTraits(quint32 header);
    void readNamedValues(QVariantMap& members, int depth);
    QVariant readExternalised(const ClassAlias& alias, int depth);
    QVariant readWrapped(QMetaType::Type type, int depth);
    Message readCompactMessage(Message::Kind kind, int depth);
    void readFlaggedGroup(std::initializer_list<FlagNames> names, QVariantMap& members, int depth);

    Input& m_input;
    QStringList m_strings;
    std::vector<Traits> m_traits;
    /// An entry is empty while its content is being read.
    std::vector<std::optional<Referable>> m_objects;
    /// The greatest depth reached inside the object being read.
    int m_deepest = 0;
};

} // namespace Amf
