#pragma once

class BaseMainCard;
class Row;

/// Opens what \a entry names over \a menu. An entry of an unknown kind, or whose target is gone, opens
/// nothing.
void openMenuEntry(BaseMainCard& menu, const Row& entry);
