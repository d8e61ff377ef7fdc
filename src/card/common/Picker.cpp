/*
 * Keeps the choice in step with the rows: new rows clear it before a preselection goes through
 * choose, as a tap does.
 */
#include "card/common/Picker.h"

Picker::Picker(PickerOptions options)
    : m_options(std::move(options))
{}

void Picker::offer(Rows choices)
{
    // Clearing first means that currentIndexChanged goes out even if the preselection lands on the
    // former index.
    setCurrentIndex(-1);
    reset(std::move(choices));
    if (m_options.preselection.isEmpty())
        return;

    // With labels A, B, A and preselection A, the search from the end chooses index 2.
    for (int index = count() - 1; index >= 0; --index) {
        if (text(index, labelField()) == m_options.preselection) {
            choose(index);
            return;
        }
    }
}

void Picker::choose(int index)
{
    setCurrentIndex(index);
    emit chosen(at(index));
}

void Picker::setCurrentIndex(int index)
{
    if (std::exchange(m_currentIndex, index) != index)
        emit currentIndexChanged();
}
