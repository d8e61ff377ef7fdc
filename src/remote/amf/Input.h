#pragma once

#include "remote/amf/Value.h"

#include <QtEndian>

#include <algorithm>

namespace Amf {

/// Received bytes, with the limits on what may be built from them. Going past any of them throws FormatError.
class Input
{
public:
    /// How deep values may lie inside each other. Destroying a value recurses as deep as reading it.
    static constexpr int MaxDepth = 64;
    /// What a value costs the allowance, beside its characters.
    static constexpr qint64 ValueCost = 64;

    explicit Input(QByteArrayView bytes)
        : m_rest(bytes)
        , m_allowance(std::min(BaseAllowance + AllowancePerByte * bytes.size(), MaxAllowance))
    {}

    QByteArrayView take(qsizetype count)
    {
        if (count > m_rest.size())
            throw FormatError("The data is cut short");
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    template <typename Number>
    Number read()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    /// Accounts for a value. A reference costs what its target did: a few bytes of references to references
    /// can otherwise stand for more than anyone can walk through.
    void spend(qint64 cost)
    {
        m_spent += cost;
        if (m_spent > m_allowance)
            throw FormatError("The data expands too far");
    }

    qint64 spent() const { return m_spent; }

    static void checkDepth(int depth)
    {
        if (depth > MaxDepth)
            throw FormatError("The data is nested too deeply");
    }

private:
    static constexpr qint64 BaseAllowance = 16 << 20;
    static constexpr qint64 AllowancePerByte = 128;
    static constexpr qint64 MaxAllowance = 512 << 20;

    QByteArrayView m_rest;
    qint64 m_allowance;
    qint64 m_spent = 0;
};

} // namespace Amf
