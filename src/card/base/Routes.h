#pragma once

#include <QString>

#include <memory>
#include <optional>

class BaseMainCard;

/// The start and end of a visitor's appointment with an exhibitor, as stored time texts.
struct Appointment
{
    QString start;
    QString end;
};

/// The floor plan to open, and the booth to point at on it.
struct FloorTarget
{
    enum class Mode { None, Navigation };

    QString title;
    QString hallID;
    /// Empty for no booth.
    QString booth = {};
    Mode mode = Mode::None;
    QString exhName = {};
};

enum class ListingType { Hall, Pavilion, Category };
enum class SessionFilter { Date, Speaker, Type, Track };

/// Makes the cards that one subject opens of another, so that subjects need not know each other.
/// A choice to make at once is named as its picker shows it; an empty one chooses nothing.
class Routes
{
public:
    using Card = std::unique_ptr<BaseMainCard>;

    virtual ~Routes() = default;

    virtual Card exhibitorDetail(const QString& exhName, const QString& exhID,
                                 const std::optional<Appointment>& appointment = {}) = 0;
    virtual Card featuredExhibitors(const QString& title) = 0;
    virtual Card exhibitorsByLetter(const QString& title) = 0;
    virtual Card exhibitorsByCategory(const QString& title, const QString& category,
                                      const QString& subCategory) = 0;
    virtual Card exhibitorsByPavilion(const QString& title, const QString& pavilion) = 0;
    virtual Card exhibitorListing(const QString& id, ListingType type, const QString& title) = 0;

    virtual Card floorPlan(const FloorTarget& target) = 0;

    virtual Card sessionDetail(const QString& title, const QString& scheduleID) = 0;
    virtual Card sessionList(SessionFilter filter, const QString& title, const QString& choice) = 0;

    /// Closes whatever is open over the deck and moves the deck to a page.
    virtual void changeCard(const QString& pageID) = 0;
};
