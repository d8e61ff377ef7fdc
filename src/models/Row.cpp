#include "models/Row.h"

#include "globals/Text.h"

Row::Row(QStringList keys, QVariantList values)
    : m_keys(std::move(keys))
    , m_values(std::move(values))
{
    Q_ASSERT(m_keys.size() == m_values.size());
}

Row::Row(std::initializer_list<std::pair<QString, QVariant>> fields)
{
    for (const auto& [key, value] : fields)
        set(key, value);
}

QVariant Row::value(QAnyStringView key) const
{
    return m_values.value(indexOf(key));
}

QString Row::text(QAnyStringView key) const
{
    return textForm(value(key));
}

void Row::set(const QString& key, QVariant value)
{
    if (const qsizetype index = indexOf(key); index >= 0) {
        m_values[index] = std::move(value);
    } else {
        m_keys.append(key);
        m_values.append(std::move(value));
    }
}

QVariantMap Row::toMap() const
{
    QVariantMap map;
    for (qsizetype index = 0; index < m_keys.size(); ++index)
        map.insert(m_keys[index], m_values[index]);
    return map;
}

qsizetype Row::indexOf(QAnyStringView key) const
{
    // From the end: of two columns with one name, the later is the record's field.
    qsizetype index = m_keys.size() - 1;
    while (index >= 0 && QAnyStringView(m_keys[index]) != key)
        --index;
    return index;
}
