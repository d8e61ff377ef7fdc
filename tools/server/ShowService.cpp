#include "server/ShowService.h"

#include "globals/AppConfig.h"
#include "remote/amf/Value.h"
#include "server/DemoAccount.h"
#include "server/ServerState.h"

#include <QMessageAuthenticationCode>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

QByteArray digestOf(const QString& password)
{
    static const QByteArray key = QUuid::createUuid().toRfc4122();
    return QMessageAuthenticationCode::hash(password.toUtf8(), key, QCryptographicHash::Sha256);
}

bool hasType(const QVariant& argument, char letter)
{
    switch (argument.typeId()) {
    case QMetaType::QString:
        return letter == 't' || letter == 'o';
    case QMetaType::UnknownType:
        return letter == 'o';
    case QMetaType::Int:
    case QMetaType::Double:
        return letter == 'n' && std::isfinite(argument.toDouble());
    case QMetaType::Bool:
        return letter == 'b';
    case QMetaType::QVariantList:
        return letter == 'l';
    default:
        return false;
    }
}

QVariant collectionOf(const Rows& rows)
{
    Amf::Collection collection;
    for (const Row& row : rows)
        collection.items.append(row.toMap());
    return QVariant::fromValue(collection);
}

} // namespace

struct ShowService::Operation
{
    const char* name;
    /// A letter for each argument: text, optional text, number, boolean or list.
    std::string_view signature;
    /// A statement over the arguments. What it returns as "result" is the answer.
    const char* sql = nullptr;
    /// The answer when it returns nothing.
    const char* otherwise = "success";
    /// Stands in for the statement.
    QVariant (ShowService::*method)(const QVariantList&) = nullptr;
};

const ShowService::Operation& ShowService::operationFor(const RemoteTaskObject& call)
{
    static constexpr Operation Operations[] = {
        {.name = "UserLogin", .signature = "tttbt", .method = &ShowService::userLogin},
        {.name = "GetUserInfo", .signature = "tt", .method = &ShowService::userInfo},
        {"AddExhibitorToVelto", "ttnt",
         "INSERT OR IGNORE INTO MyExhibitors (RegID, ExhID) VALUES (?3, ?4) RETURNING 'success' AS result",
         "duplicate"},
        {"RemoveExhibitorFromVelto", "ttnt", "DELETE FROM MyExhibitors WHERE RegID = ?3 AND ExhID = ?4"},
        {"AddScheduleToVelto", "tnn",
         "INSERT OR IGNORE INTO MySessions VALUES (?2, ?3) RETURNING 'success' AS result", "duplicate"},
        {"RemoveScheduleFromVelto", "tnt", "DELETE FROM MySessions WHERE RegID = ?2 AND ScheduleID = ?3"},
        {"UpdateAgendaNote", "tttnt",
         "INSERT INTO MyExhibitors (RegID, ExhID, Notes) VALUES (?4, ?3, ?5) "
         "ON CONFLICT DO UPDATE SET Notes = excluded.Notes"},
        {"UpdateExhibitorVisited", "ttntt",
         "INSERT INTO MyExhibitors (RegID, ExhID, HasVisited) VALUES (?3, ?4, ?5 = 'true') "
         "ON CONFLICT DO UPDATE SET HasVisited = excluded.HasVisited"},
        {"AddUserEvent", "ttttttttto",
         "INSERT INTO UserEvents VALUES (NULL, ?3, ?4, ?5, ?6, ?7, coalesce(?10, '')) "
         "RETURNING EventID AS result"},
        {"UpdateUserEvent", "tttttttto",
         "UPDATE UserEvents SET EventDate = ?5, Subject = ?6, StartTime = ?7, EndTime = ?8, "
         "Description = coalesce(?9, '') WHERE EventID = ?3 AND RegID = ?4"},
        {"RemoveUserEvent", "tttttt", "DELETE FROM UserEvents WHERE EventID = ?3 AND RegID = ?4"},
        {"AddSessionSurveyResponses", "ttttt", "INSERT INTO SurveyResponses VALUES (?2, ?4, ?3, ?5)"},
        {.name = "InstalledAppInsertLogItem", .signature = "ttl", .method = &ShowService::insertLogItems},
        {.name = "SQLiteDeviceDataPush", .signature = "ttttt", .method = &ShowService::deviceChanges},
        {"MarkDeviceSyncComplete", "tt", "INSERT INTO Devices VALUES (?2, datetime('now'))"},
        {.name = "getShowHallBGImageModDates", .signature = "tt", .method = &ShowService::hallPictureDates},
    };

    const auto* found =
        std::ranges::find_if(Operations, [&call](const auto& each) { return call.service == each.name; });
    if (found == std::end(Operations))
        throw std::runtime_error("There is no such operation");
    if (!std::ranges::equal(call.params, found->signature, hasType))
        throw std::runtime_error("The arguments do not fit the operation");
    return *found;
}

ShowService::ShowService(ServerState& state, const QDir& site, QString email, const QString& password)
    : m_state(state)
    , m_hallFolder(site.filePath("zel_shared/" + AppConfig::ShowID + "/v5resources/bgimages"))
    , m_email(std::move(email))
    , m_passwordDigest(digestOf(password))
{}

QVariant ShowService::invoke(const RemoteTaskObject& call)
{
    const Operation& operation = operationFor(call);
    if (operation.method)
        return (this->*operation.method)(call.params);

    const Rows returned = m_state.query(operation.sql, call.params);
    return returned.isEmpty() ? operation.otherwise : returned.first().value("result");
}

QVariant ShowService::userLogin(const QVariantList& arguments)
{
    if (arguments[1].toString().trimmed().compare(m_email, Qt::CaseInsensitive) != 0)
        return "bad UserEmail";
    if (digestOf(arguments[2].toString()) != m_passwordDigest)
        return "bad UserPassword";
    return DemoAccount::RegID.toDouble();
}

QVariant ShowService::userInfo(const QVariantList& arguments)
{
    if (arguments[1] != DemoAccount::RegID)
        return collectionOf({});
    return collectionOf({Row{{"regid", DemoAccount::RegID},
                             {"fullname", QString(DemoAccount::FirstName + " " + DemoAccount::LastName)},
                             {"fname", DemoAccount::FirstName},
                             {"lname", DemoAccount::LastName},
                             {"email", m_email},
                             {"title", "Buyer"},
                             {"company", "Marlowe & Daughters"},
                             {"city", "Portland"},
                             {"state", "OR"},
                             {"country", "United States"},
                             {"allowexhcontact", "1"}}});
}

QVariant ShowService::insertLogItems(const QVariantList& arguments)
{
    m_state.transact([&] {
        for (const QVariant& item : arguments[2].toList()) {
            const QVariantMap record = item.toMap();
            QVariantList values;
            for (const char* column : {"ShowID", "DeviceID", "UserAction", "UserAgent", "ActionValue",
                                       "AltValue", "RegID", "ActionDate"})
                values.append(record.value(column));
            m_state.query("INSERT INTO ActivityLog VALUES (?, ?, ?, ?, ?, ?, ?, ?)", values);
        }
    });
    return "success";
}

QVariant ShowService::deviceChanges(const QVariantList& arguments)
{
    return collectionOf(m_state.changesFor(arguments[2].toString(), arguments[4].toString()));
}

QVariant ShowService::hallPictureDates(const QVariantList&)
{
    QMap<QString, QDateTime> dates;
    for (const QFileInfo& file : QDir(m_hallFolder).entryInfoList({"*.png"}, QDir::Files))
        dates.insert(file.fileName(), file.lastModified());
    dates.insert(m_hallDates);

    Rows records;
    for (const auto& [name, date] : dates.asKeyValueRange())
        records.append(Row{{"Name", name}, {"DateLastModified", date}});
    return collectionOf(records);
}
