#include "platform/Views.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

const QString ModulesRoot = ":/qt/qml/Guide/";

} // namespace

std::unique_ptr<QQuickItem> createView(QQmlEngine& engine, const QString& name, QQuickItem& parent,
                                       QVariantMap properties)
{
    QQmlComponent component(&engine, QUrl("qrc" + ModulesRoot + name + ".qml"));
    properties.insert("parent", QVariant::fromValue(&parent));
    std::unique_ptr<QQuickItem> view(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!view)
        qFatal("The view %s cannot be made: %s", qPrintable(name), qPrintable(component.errorString()));
    return view;
}

QString viewNameOf(const QObject& object)
{
    static const QStringList modules = QDir(ModulesRoot).entryList(QDir::Dirs);
    for (const QMetaObject* type = object.metaObject(); type; type = type->superClass()) {
        for (const QString& module : modules) {
            const QString name = module + '/' + type->className() + "View";
            if (QFile::exists(ModulesRoot + name + ".qml"))
                return name;
        }
    }
    qFatal("%s has no view", object.metaObject()->className());
}
