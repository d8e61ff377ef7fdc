#pragma once

#include "models/Row.h"

/// The letter picker's rows for the exhibitors' \a initials: those that are numbers give way to one last "#".
Rows letterChoices(Rows initials);
