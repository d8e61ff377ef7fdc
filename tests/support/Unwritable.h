#pragma once

#include <QFile>
#include <QProcess>

#include <unistd.h>

/// Keeps a file or a folder from being written while it lasts, for root too where the file system can.
class Unwritable
{
public:
    explicit Unwritable(QString path)
        : m_path(std::move(path))
    {
        if (geteuid() == 0)
            m_isInForce = QProcess::execute("chattr", {"+i", m_path}) == 0;
        else
            m_isInForce = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~Unwritable()
    {
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool isInForce() const { return m_isInForce; }

private:
    QString m_path;
    bool m_isInForce = false;
};
