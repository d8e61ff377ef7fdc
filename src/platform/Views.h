#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;

/// Puts the view \a name ("Module/File", below the modules' common root) on \a parent, above its siblings.
/// The views are part of the program, so one that cannot be made ends it.
std::unique_ptr<QQuickItem> createView(QQmlEngine& engine, const QString& name, QQuickItem& parent,
                                       QVariantMap properties = {});

/// Starts to load the view \a name on the engine's own thread, so that its first use finds it ready.
void preloadView(QQmlEngine& engine, const QString& name);

/// The name of the view that shows an object: "<class>View" of its class, or of the nearest base that has
/// one.
QString viewNameOf(const QObject& object);
