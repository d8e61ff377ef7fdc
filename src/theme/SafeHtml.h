#pragma once

#include <QString>

/// Reduces HTML from the show or a visitor to its text and formatting: nothing is left that names a file or
/// an address. What only looks like markup ("R&D <Labs>") stays as text, and so do line breaks.
QString safeHtml(const QString& html);

/// Whether \a text could read differently as HTML than as plain text.
bool hasMarkup(const QString& text);

/// What \a html reads as, on one line, for a place that shows no formatting.
QString plainText(const QString& html);
