/*
 * Works on addresses as text: one function routes documents through a viewer, the other turns a
 * link into a question and a target.
 */
#include "card/common/WebAddresses.h"

QUrl viewableAddress(const QString& address, const QString& viewer, bool isIOS)
{
    // A PDF needs the viewer except on iOS, the other documents on every device. The test for
    // ".doc" also takes ".docx".
    const bool needsViewer =
        address.contains(".pdf") ? !isIOS : address.contains(".ppt") || address.contains(".doc");
    if (!needsViewer)
        return address.trimmed();
    return viewer + "?embedded=true&url=" + QUrl::toPercentEncoding(address);
}

std::optional<DeviceLink> deviceLinkOf(const QUrl& link)
{
    const QStringList pieces = link.toString(QUrl::FullyEncoded).split('/');
    const QString subject = QUrl::fromPercentEncoding(pieces.value(3).toUtf8());
    const QStringList buttons{"Cancel", "OK"};

    if (pieces.value(2) == "telephone")
        return DeviceLink{{"Phone Call", "About to call " + subject, buttons}, "tel:" + pieces.value(3)};
    if (pieces.value(2) == "email")
        return DeviceLink{{"Email", "About to email " + subject, buttons}, "mailto:" + pieces.value(3)};
    return std::nullopt;
}
