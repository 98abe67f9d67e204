// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractHttpServer>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QTcpServer>
#include <atomic>
#include <functional>
#include <memory>

#include "scoreserver/database.h"
#include "scoreserver/guard.h"
#include "scoreserver/options.h"
#include "scoreserver/store.h"
#include "scoreserver/verifier.h"

namespace scoreserver {

// Limits every connection is held to. Qt's HTTP server keeps no limits of its own, so a guard in front
// of it reads every request head first.
struct Limits {
    int maxRequestLine = 8 * 1024;  // the longest of the games' links is about 2 KiB
    int maxHead = 16 * 1024;
    int maxHeaderLines = 64;
    int headTimeoutMs = 10000;          // from the first byte of a request head to its end
    int idleTimeoutMs = 30000;          // a kept-alive connection with no request
    int maxConnectionsPerClient = 256;  // a school or a club shares one address
    int maxConnections = 2000;          // per serving thread
    // Open connections over all threads that the process's descriptor limit leaves room for (0: no cap
    // beyond maxConnections). Past it a client gets 503 at once instead of waiting unanswered in the
    // listen queue for a descriptor.
    int descriptorCap = 0;
    int databaseTimeoutMs = 3000;  // an answer from the database, or 503 (lists: the page cached)
    int maxDatabaseJobs = 64;      // waiting for the database per serving thread, or 503 at once
    // A cached list page is served while it is younger than this, also after a record was stored
    // (while the new page is read, to everyone but the record's uploader), as other servers' uploads
    // show within it anyway.
    int pageMaxAgeMs = 1000;
};

// Counters for /metrics, shared by the serving threads.
class Metrics {
  public:
    void Request(const QByteArray& route, int status, qint64 microseconds);
    void Upload(const QByteArray& outcome, int count = 1);
    void DatabaseError();
    // The Prometheus text exposition format.
    QByteArray Text(int openConnections, int databaseJobs) const;

  private:
    mutable QMutex m_mutex;
    QHash<QPair<QByteArray, int>, quint64> m_requests;
    QHash<QByteArray, quint64> m_uploads;
    QList<quint64> m_buckets = QList<quint64>(kBounds.size(), 0);
    quint64 m_count = 0;
    double m_sum = 0;
    quint64 m_databaseErrors = 0;
    static const QList<double> kBounds;
};

// What the serving threads share.
struct ServerContext {
    ServerOptions options;
    Limits limits;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };
    // Where log lines go (standard error: the journal under systemd).
    std::function<void(const QString&)> log;
    RateLimiter limiter{60};
    RateLimiter nameLimiter{10};
    // Replays count apart from the upload links that come with them.
    RateLimiter replayLimiter{60};
    // Plays replays again, off the serving threads; shared by them.
    std::unique_ptr<ReplayPool> replays;
    // What a replay proves (run in the pool): the games' cores by default.
    std::function<Verdict(const QByteArray&, const ScoreList&, const UploadEntry&)> verify;
    // Upload limits kept in the database (PostgreSQL), so all servers on it count together.
    bool sharedLimits = false;
    Metrics metrics;
    // Grows with every stored record; cached list pages of an older generation are stale.
    std::atomic<quint64> generation{0};
    std::atomic<int> databaseJobs{0};

    explicit ServerContext(const ServerOptions& o);

    void Log(const QString& line) const;

    // A client (by ClientKey) stored records, the last of them making `generation`: its own list pages
    // must show them, while others may get a page of an older generation for pageMaxAgeMs.
    void StoredBy(const QString& clientKey, quint64 generation);
    // True when the client stored a record that a page of `generation` lacks.
    bool StoredSince(const QString& clientKey, quint64 generation);

    // Open connections per peer address, over all threads.
    bool AddConnection(const QString& key, bool unlimited);
    void RemoveConnection(const QString& key);
    int OpenConnections();

  private:
    QMutex m_connectionsMutex;
    QHash<QString, int> m_connections;
    struct Stored {
        quint64 generation;
        qint64 atMs;
    };
    QMutex m_storedMutex;
    QHash<QString, Stored> m_stored;
    std::atomic<int> m_storedCount{0};
    qint64 m_storedSweptMs = 0;
};

// Raises the soft descriptor limit to the hard one and returns how many connections fit in it beside
// the database links, files and threads of `threads` serving threads; `limit` receives the limit.
int DescriptorCap(int threads, long* limit = nullptr);

class ConnectionGuard;

// One serving thread's HTTP server: Qt's HTTP server for the request framing, the guard for the
// limits, the routes of the three games under the base path, and one database connection.
class ScoreServer : public QAbstractHttpServer {
    Q_OBJECT
  public:
    // database stores and answers /health; reader, when given, reads the lists, so a page never waits
    // behind the uploads queued for the database.
    ScoreServer(ServerContext& context, std::unique_ptr<DatabaseLink> database,
                std::unique_ptr<DatabaseLink> reader = nullptr, QObject* parent = nullptr);
    ~ScoreServer() override;

    // Listens on address:port (port 0: any free port). With reusePort several servers (threads or
    // processes) listen on the same port and the system spreads the connections.
    bool Listen(const QHostAddress& address, quint16 port, bool reusePort, QString* error);
    quint16 Port() const;
    DatabaseLink& Database() { return *m_database; }

    // A list page answered lately, kept with the request it answered, so the same request can be
    // answered again straight from the connection's guard, before any parsing or routing.
    struct HotPage {
        QString key;  // of the cached page
        QDate day;    // the periods' day: a new day makes new period lists
    };
    // The whole answer to a request target (as sent) and Accept preference from the client clientKey,
    // while the cache would answer it so; empty otherwise. A GET kept alive gets the bytes made once
    // for the page, with the Date made current.
    QByteArray HotAnswer(const QByteArray& target, bool acceptsJsonOnly, const QString& clientKey, bool head,
                         bool close);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    struct Response;
    struct Exchange;
    struct CachedPage {
        QByteArray contentType;
        QByteArray headers;
        QByteArray body;
        quint64 generation = 0;
        qint64 madeMs = 0;
        // The whole answer to a GET on a kept-alive connection, made once; only its Date changes.
        QByteArray answer;
        qsizetype dateAt = -1;
        qint64 dateSecond = -1;
    };
    // Whether the cache answers a request for key from clientKey, and with which page: one younger
    // than pageMaxAgeMs of the current generation, or of an older one while the new one is being read
    // (and the client stored nothing it lacks).
    enum class Use { Fresh, Stale, No };
    Use usable(const QString& key, const CachedPage& page, const QString& clientKey, qint64 nowMs) const;
    // Reads a list page into the cache and answers the requests waiting for it in m_reading.
    void readList(const ListRequest& request, const QString& key, const QByteArray& type,
                  const QByteArray& headers);
    // Answers a list request the database cannot answer now: with the page last made, marked stale,
    // or 503.
    void listFallback(Exchange& exchange, const QString& key, const QByteArray& type,
                      const QByteArray& headers, const QString& why);
    void route(const std::shared_ptr<Exchange>& exchange);
    void upload(const std::shared_ptr<Exchange>& exchange, frame::Program program, QByteArrayView query);
    void list(const std::shared_ptr<Exchange>& exchange, frame::Program program, QByteArrayView query);
    void health(const std::shared_ptr<Exchange>& exchange);
    // A replay sent with the query of its record's single upload link, played again and stored.
    void replayUpload(const std::shared_ptr<Exchange>& exchange, frame::Program program,
                      QByteArrayView query);
    void storeVerified(const std::shared_ptr<Exchange>& exchange, const std::shared_ptr<Upload>& upload,
                       const QString& id);
    void replayDownload(const std::shared_ptr<Exchange>& exchange, const QString& id);
    void respond(Exchange& exchange, const Response& response);
    // Hands job to the database; answer runs with its result, or late() when the database takes too
    // long (then the answer is dropped). False when the database is known to be stuck or has too much
    // to do: the caller answers at once. A batchable job may share its transaction with others (see
    // DatabaseLink::Run).
    enum class JobKind { Write, Read, BatchableWrite };
    bool ask(const std::shared_ptr<Exchange>& exchange, std::function<void(ScoreStore&)> job,
             std::function<void()> answer, std::function<void()> late, JobKind kind = JobKind::Write);
    Response unavailable(const QString& reason) const;

    ServerContext& m_context;
    std::unique_ptr<DatabaseLink> m_database;
    std::unique_ptr<DatabaseLink> m_reader;
    QTcpServer* m_tcp = nullptr;
    QHash<QString, CachedPage> m_cache;
    QHash<QByteArray, HotPage> m_hot;
    void rememberHot(const Exchange& exchange, const QString& key);
    // List pages being read from the database, with the requests waiting for each (none for a page
    // read again while its older one is served).
    QHash<QString, QList<std::shared_ptr<Exchange>>> m_reading;
    // The database failed or did not answer in time last: requests don't queue up behind it. One flag
    // for each connection (storing, reading).
    bool m_databaseDown = false;
    bool m_readerDown = false;
    qint64 m_acceptErrorLoggedMs = 0;
};

}  // namespace scoreserver
