/*
 * Finds QML views in the program's resources by name and creates them. Names have the form
 * "Module/File": viewNameOf() derives one from an object's class, and addressOf() turns it into
 * the address that createView() and preloadView() load.
 */
#include "platform/Views.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

const QString ModulesRoot = ":/qt/qml/Guide/";

QUrl addressOf(const QString& name)
{
    return QUrl("qrc" + ModulesRoot + name + ".qml");
}

} // namespace

std::unique_ptr<QQuickItem> createView(QQmlEngine& engine, const QString& name, QQuickItem& parent,
                                       QVariantMap properties)
{
    QQmlComponent component(&engine, addressOf(name));
    // Set as an initial property, so bindings see the parent from the start. It is only the visual
    // parent: the returned pointer owns the view.
    properties.insert("parent", QVariant::fromValue(&parent));
    std::unique_ptr<QQuickItem> view(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!view)
        qFatal("The view %s cannot be made: %s", qPrintable(name), qPrintable(component.errorString()));
    return view;
}

void preloadView(QQmlEngine& engine, const QString& name)
{
    // The engine owns the component, which therefore stays loaded as long as the engine lives.
    new QQmlComponent(&engine, addressOf(name), QQmlComponent::Asynchronous, &engine);
}

QString viewNameOf(const QObject& object)
{
    static const QStringList modules = QDir(ModulesRoot).entryList(QDir::Dirs);
    // Goes from the object's own class to its bases, trying every module for each. A class without
    // Q_OBJECT is seen under the name of its base.
    for (const QMetaObject* type = object.metaObject(); type; type = type->superClass()) {
        for (const QString& module : modules) {
            const QString name = module + '/' + type->className() + "View";
            if (QFile::exists(ModulesRoot + name + ".qml"))
                return name;
        }
    }
    qFatal("%s has no view", object.metaObject()->className());
}
