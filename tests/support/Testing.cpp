/*
 * Provides the folders, the waiting and the readable values that the tests share.
 */
#include "support/Testing.h"

#include <QDebug>
#include <QTest>

QDir sourceDir()
{
    return QDir(GUIDE_SOURCE_DIR);
}

QDir buildDir()
{
    return QDir(GUIDE_BUILD_DIR);
}

QDir packageDir()
{
    return QDir(buildDir().filePath("package"));
}

bool waitFor(const std::function<bool()>& condition)
{
    constexpr int patienceMs = 30'000;
    // Returns as soon as the condition holds, so the long limit costs time only in a test that
    // fails.
    return QTest::qWaitFor(condition, patienceMs);
}

QStringList column(const Rows& rows, QAnyStringView key)
{
    QStringList texts;
    for (const Row& row : rows)
        texts.append(row.text(key));
    return texts;
}

// GoogleTest finds these overloads by argument type and prints the values quoted.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes);
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << QDebug::toString(row.toMap());
}

// For messages streamed into an assertion, where the text appears without quotes.
std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
