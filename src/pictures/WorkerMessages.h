#pragma once

#include <QString>
#include <QVariant>

#include <variant>

/// What the main side and the background worker say to each other. Every message travels as a copy.

struct WorkerConfiguration
{
    bool is_android = false;
    bool is_ios = false;
    bool is_prod = false;
};

struct AssetRequest
{
    QString assetPath;
};

struct ActivationChange
{
    bool deactivate = false;
};

using WorkerCommand = std::variant<WorkerConfiguration, AssetRequest, ActivationChange>;

struct AssetResult
{
    /// The address as it was requested.
    QString rawAsset;
    /// A QImage for a picture, a QByteArray for a sound or any other file, and nothing if the load failed.
    QVariant asset;
};

/// A notice for the debug output, or the answer to a request.
using WorkerResult = std::variant<QString, AssetResult>;
