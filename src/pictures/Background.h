#pragma once

#include "globals/Request.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

/// Runs \a job on a pool thread and answers with its result on the thread of \a owner, unless that is gone by
/// then. The job may outlive its owner, so it captures values only.
template <typename Job>
Request<std::invoke_result_t<Job>> inBackground(QObject* owner, Job job)
{
    using Result = std::invoke_result_t<Job>;
    const Responder<Result> responder;
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, responder] {
        // Whoever hears the answer may destroy the owner, which must not take the signalling watcher with it.
        watcher->setParent(nullptr);
        watcher->deleteLater();
        responder.answer(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(job)));
    return responder.request();
}
