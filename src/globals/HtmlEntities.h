#pragma once

#include <QString>

/// Replaces the named character references of HTML 4.01 by numeric ones: "&eacute;" by "&#233;".
/// Those of the markup itself (quot, amp, lt and gt) and unknown ones stay.
QString withNumericReferences(const QString& html);
