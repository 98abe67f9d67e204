// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoreserver/database.h"

namespace scoreserver {

std::unique_ptr<DatabaseLink> DatabaseLink::Open(const QString& url, const QString& connectionName,
                                                 QString* error) {
    std::unique_ptr<DatabaseLink> link(new DatabaseLink);
    link->m_thread.setObjectName(QStringLiteral("database"));
    link->m_thread.start();
    link->m_anchor = new QObject;
    link->m_anchor->moveToThread(&link->m_thread);
    // A connection belongs to the thread that opened it.
    QMetaObject::invokeMethod(
        link->m_anchor, [&] { link->m_store = ScoreStore::Open(url, connectionName, error); },
        Qt::BlockingQueuedConnection);
    if (!link->m_store) return nullptr;
    return link;
}

DatabaseLink::~DatabaseLink() {
    if (m_anchor) {
        QMetaObject::invokeMethod(
            m_anchor,
            [this] {
                m_store.reset();
                delete m_anchor;
            },
            Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

namespace {

// Enough to share one flush among a crowd, small enough that the first in line is not kept waiting.
constexpr size_t kMaxBatch = 64;

}  // namespace

void DatabaseLink::Run(std::function<void(ScoreStore&)> job, QObject* receiver, std::function<void()> done,
                       bool batchable) {
    ++m_pending;
    {
        QMutexLocker lock(&m_mutex);
        m_queue.push_back({std::move(job), receiver, std::move(done), batchable});
        if (m_draining) return;
        m_draining = true;
    }
    QMetaObject::invokeMethod(m_anchor, [this] { drain(); });
}

void DatabaseLink::finish(Job& job) {
    --m_pending;
    QMetaObject::invokeMethod(job.receiver, std::move(job.done), Qt::QueuedConnection);
}

void DatabaseLink::drain() {
    for (;;) {
        std::vector<Job> jobs;
        {
            QMutexLocker lock(&m_mutex);
            if (m_queue.empty()) {
                m_draining = false;
                return;
            }
            // The batchable jobs at the front of the line, or the one job there.
            do {
                jobs.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            } while (jobs.front().batchable && !m_queue.empty() && m_queue.front().batchable &&
                     jobs.size() < kMaxBatch);
        }
        if (jobs.size() > 1 && m_store->BeginBatch()) {
            bool whole = true;
            for (Job& job : jobs) {
                if (!m_store->MarkJob()) {
                    whole = false;
                    break;
                }
                job.work(*m_store);
                if (!m_store->EndJob()) {
                    whole = false;
                    break;
                }
            }
            if (whole && m_store->EndBatch()) {
                for (Job& job : jobs)
                    finish(job);
                continue;
            }
            if (whole == false) m_store->AbortBatch();
        }
        // Alone, or again one by one after the shared transaction failed.
        for (Job& job : jobs) {
            job.work(*m_store);
            finish(job);
        }
    }
}

void DatabaseLink::RunAndWait(const std::function<void(ScoreStore&)>& job) {
    QMetaObject::invokeMethod(
        m_anchor, [&] { job(*m_store); }, Qt::BlockingQueuedConnection);
}

}  // namespace scoreserver
