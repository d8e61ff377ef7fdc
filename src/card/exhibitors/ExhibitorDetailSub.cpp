/*
 * Reads one exhibitor in steps: first the detail row, then the booths and lists, and with the last
 * answer the logo, features and panels. Without a detail row the card ends in the Missing phase
 * and reads nothing more. The rows are kept in members, so the panels can be rebuilt from them
 * without a query when the note changes or the Details tab is opened.
 */
#include "card/exhibitors/ExhibitorDetailSub.h"

#include "globals/Utility.h"
#include "models/DBModel.h"
#include "pictures/PictureAddress.h"
#include "platform/Platform.h"

namespace {

/// Shorter than for other pictures, since the Actions tab is locked meanwhile.
constexpr std::chrono::seconds LogoPatience{10};

QVariantList toMaps(const Rows& rows)
{
    QVariantList maps;
    for (const Row& row : rows)
        maps.append(row.toMap());
    return maps;
}

} // namespace

ExhibitorDetailSub::ExhibitorDetailSub(const QString& exhName, const QString& exhID,
                                       const std::optional<Appointment>& appointment, Services& services)
    : DetailCard(exhName, services)
    , myExhID(exhID)
    , m_features(exhID, services)
    , m_actions(exhID, *this)
{
    // Set only here, because the property is constant for the view. Without an appointment the
    // text stays empty.
    if (appointment)
        m_appointment =
            "You have an appointment on "
            + Utility::createFullDateStr(appointment->start, appointment->start, appointment->end);
    connect(&m_actions, &ExhDetailActions::noteChanged, this, &ExhibitorDetailSub::createAccordionPanels);
}

QStringList ExhibitorDetailSub::booths() const
{
    QStringList labels;
    for (const Row& booth : m_booths)
        labels.append(boothLabel(booth));
    return labels;
}

QVariantList ExhibitorDetailSub::contacts() const
{
    // urlBtnHandler() computes the same rows again, so an index into this list finds its contact
    // there.
    return toMaps(contactRows(m_detailObj));
}

void ExhibitorDetailSub::initComplete()
{
    services().logActivity("Exh Showroom", myExhID);
    services().track("ExhSelected", myPageTitle() + " - " + myExhID);

    model().getExhDetailQuery(myExhID).then(this, [this](const Rows& rows) {
        if (rows.isEmpty()) {
            setPhase(Phase::Missing);
            return;
        }
        m_detailObj = rows.first();
        // The actions start before the lists are read, because the panels built at the end take
        // the note from them.
        m_actions.start(m_detailObj);
        readLists();
    });
}

/// The answers come in the order of the requests, so the last one finds all the others there.
void ExhibitorDetailSub::readLists()
{
    // The inner lambda refers to a member of this card, so it may only serve answers that are
    // bound to the card.
    const auto keepIn = [](Rows& list) { return [&list](const Rows& rows) { list = rows; }; };
    model().getExhBooths(myExhID).then(this, keepIn(m_booths));
    model().getExhCatsQuery(myExhID).then(this, keepIn(m_lists.categories));
    model().getExhSpecialsQuery(myExhID).then(this, keepIn(m_lists.specials));
    model().getExhGuestsQuery(myExhID).then(this, keepIn(m_lists.guests));
    model().getExhTradeNamesQuery(myExhID).then(this, keepIn(m_lists.tradeNames));
    // A further list has to be requested above this one, or the panels could be built before its
    // answer.
    model().getExhProducts(myExhID).then(this, [this](const Rows& products) {
        m_lists.products = products;
        setExhDetail();
    });
}

void ExhibitorDetailSub::setExhDetail()
{
    if (hasLogo())
        loadLogo();
    if (m_detailObj.flag("HasShowFeatures"))
        m_features.load();
    createAccordionPanels();
    // Comes last because name, booths and contacts all notify through the phase, so their rows
    // must be in place by now.
    setPhase(Phase::Shown);
}

void ExhibitorDetailSub::loadLogo()
{
    m_isLoadingLogo = true;
    emit logoChanged();
    m_downloader.getPicture(logoAddress(state(), m_detailObj.text("Logo")), LogoPatience)
        .then(this, [this](const QImage& logo) {
            // Picture and flag change together before the one signal that serves both.
            m_logo = logo;
            m_isLoadingLogo = false;
            emit logoChanged();
        });
}

void ExhibitorDetailSub::createAccordionPanels()
{
    m_panels = toMaps(informationPanels(m_detailObj, m_actions.note(), m_lists));
    emit panelsChanged();
}

void ExhibitorDetailSub::tabsChangeHandler(int index)
{
    // The index is cast unchecked, so it must be 0 for Details or 1 for Actions.
    m_tab = Tab(index);
    if (m_tab == Tab::Details)
        createAccordionPanels();
    else
        m_actions.showTab();
    emit tabChanged();
}

void ExhibitorDetailSub::boothButtonHandler(int index)
{
    // Indices follow booths(), which is built from the same rows. An index outside the list gives
    // a default row instead of failing.
    const Row booth = m_booths.value(index);
    // The plan's banner can lead to a second card of this exhibitor, and to changes made there.
    openFloorPlan(booth.text("HallID"), booth.text("Booth"), exhName(),
                  {.leaving = [this] { m_actions.refresh(); }});
}

void ExhibitorDetailSub::urlBtnHandler(int index)
{
    const Row contact = contactRows(m_detailObj).value(index);
    // The scheme decides the question: "tel:555" asks about a call and shows the contact's text,
    // while any other scheme asks about leaving for the browser.
    const QUrl target = contact.value("target").toUrl();
    const QStringList buttons{"Cancel", "OK"};
    const Dialog question =
        target.scheme() == u"tel"
            ? Dialog{"About to Call", contact.text("text"), buttons}
            : Dialog{"External Link", "This will open a link in your device browser.", buttons};
    // The target is captured by value, as the answer may come after this function has returned.
    services().platform.dialogs.ask(question, this,
                                    [this, target] { services().platform.device.openUrl(target); });
}
