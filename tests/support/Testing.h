#pragma once

#include "globals/Request.h"
#include "models/Row.h"

#include <QDir>
#include <QString>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>

/// What every test needs: the project's folders, waiting without sleeping, and readable failures.

QDir sourceDir();
QDir buildDir();
/// The application package that the build made.
QDir packageDir();

/// Runs the event loop until \a condition holds. False if it still does not after a generous while.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition);

/// Waits for the answer to \a request; the test fails if none comes.
template <typename Answer>
Answer answerOf(const Request<Answer>& request)
{
    const QObject owner;
    std::optional<Answer> answer;
    request.then(&owner, [&answer](const Answer& value) { answer = value; });
    EXPECT_TRUE(waitFor([&answer] { return answer.has_value(); })) << "The request was never answered";
    return answer.value_or(Answer{});
}

/// The text of one field from each row.
QStringList column(const Rows& rows, QAnyStringView key);

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
void PrintTo(const Row& row, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
