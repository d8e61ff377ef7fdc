/*
 * Turns an exhibitor's records into the rows and texts that the Details tab shows, without keeping
 * any state. contactRows() draws on addressText(), phoneTarget() and webTarget(), and
 * informationPanels() on htmlList(). The local add functions leave out empty values, so the view
 * needs no test for them.
 */
#include "card/exhibitors/ExhDetailTexts.h"

#include "globals/Utility.h"

namespace {

QUrl phoneTarget(const QString& number)
{
    QUrl target;
    target.setScheme("tel");
    // Set as a path, a '#' in the number stays part of it; in a parsed string it would begin a
    // fragment.
    target.setPath(number);
    return target;
}

QString htmlList(const Rows& rows, QAnyStringView field)
{
    QString html;
    for (const Row& row : rows)
        html += "<li>" + row.text(field) + "</li>";
    return html.isEmpty() ? html : "<ul>" + html + "</ul>";
}

} // namespace

QString boothLabel(const Row& booth)
{
    const QString label = "View: " + booth.text("boothdisplay");
    return booth.isFilled("pavilionname") ? label + " (" + booth.text("pavilionname") + ")" : label;
}

QString addressText(const Row& detail)
{
    QString text;
    // Returns whether the field was filled, and the caller builds on that: Address3 needs
    // Address2, which needs Address1, and State and Zip need City. City "Reno" with State "NV" and
    // no Zip gives "Reno, NV".
    const auto add = [&](const char* separator, const char* field) {
        if (detail.isFilled(field))
            text += separator + detail.text(field);
        return detail.isFilled(field);
    };
    if (add("", "Address1") && add("\n", "Address2"))
        add("\n", "Address3");
    if (add("\n", "City")) {
        add(", ", "State");
        add(" ", "Zip");
    }
    add("\n", "Country");
    return text;
}

QUrl webTarget(const QString& link)
{
    // Trimmed first, since a leading blank would hide the scheme. Without a scheme QUrl would take
    // the host for a relative path.
    const QString address = link.trimmed();
    const bool hasScheme = address.startsWith("http://", Qt::CaseInsensitive)
                           || address.startsWith("https://", Qt::CaseInsensitive);
    return QUrl(hasScheme ? address : "http://" + address);
}

Rows contactRows(const Row& detail)
{
    Rows rows;
    const auto add = [&rows](const QString& caption, const QString& text, const QUrl& target = {}) {
        if (!text.isEmpty())
            rows.append(
                {{"caption", caption}, {"text", text}, {"isLink", target.isValid()}, {"target", target}});
    };
    add("Address", addressText(detail));
    add("Phone", detail.text("Phone"), phoneTarget(detail.text("Phone")));
    add("Fax", detail.text("Fax"));
    add("Web", detail.text("url"), webTarget(detail.text("url")));

    QString caption = "Social";
    // Only the first network that is filled gets the caption. With Twitter and LinkedIn alone the
    // rows are "Social" and "Twitter", then an empty caption and "LinkedIn".
    for (const char* network : {"Facebook", "Twitter", "LinkedIn"}) {
        if (detail.isFilled(network))
            add(std::exchange(caption, {}), network, webTarget(detail.text(network)));
    }
    return rows;
}

Rows informationPanels(const Row& detail, const QString& note, const ExhibitorLists& lists)
{
    enum class Kind { Plain, Html, List };

    Rows panels;
    // A Plain text stays as it was typed, while Html and List texts have their entities converted.
    // List panels alone are not inset.
    const auto add = [&panels](const QString& title, Kind kind, const QString& text) {
        if (!text.isEmpty())
            panels.append({{"title", title.toUpper()},
                           {"text", kind == Kind::Plain ? text : Utility::convertEntities(text)},
                           {"isHtml", kind != Kind::Plain},
                           {"isInset", kind != Kind::List}});
    };
    add("My Saved Notes", Kind::Plain, note);
    add("About " + detail.text("ExhName"), Kind::Html, detail.text("Description"));
    add(AppConfig::exhCardProductCategory, Kind::List, htmlList(lists.categories, "display"));
    add(AppConfig::exhCardShowSpecials, Kind::List, htmlList(lists.specials, "Title"));
    add(AppConfig::exhCardGuestAppearances, Kind::List, htmlList(lists.guests, "Guest"));
    add(AppConfig::exhCardTradeNames, Kind::List, htmlList(lists.tradeNames, "tradename"));
    add(AppConfig::exhCardExhibitorProducts, Kind::List, htmlList(lists.products, "ProductName"));
    return panels;
}
