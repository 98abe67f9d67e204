// SPDX-License-Identifier: GPL-3.0-or-later
#include "zephlon/webzephlon.h"

#include "web/startdoc.h"
#include "zephlon/formwebhighscore.h"

namespace web {

ZephlonWeb::ZephlonWeb(QWidget* mainWindow, frame::Options& options, RandomSource random)
    : ProgramWeb(mainWindow, frame::Program::Zephlon, options, std::move(random)) {}

ZephlonWeb::~ZephlonWeb() = default;

// The mode chosen now: the window's, which the options only catch up with when they are saved.
int ZephlonWeb::currentList() const {
    const int mode = CurrentList ? CurrentList() : m_options.GameMode;
    return mode == 1 ? 1 : 0;
}

bool ZephlonWeb::InputURL(bool bPlural, const QString& waitingName) {
    return askAddress(bPlural, waitingName);
}

void ZephlonWeb::UploadHiScore(int p) {
    const QList<UploadRecord> list = Records ? Records(currentList()) : QList<UploadRecord>();
    if (p < 1 || p > list.size() || !serverUsable()) return;
    const QString link = uploadLink(currentList(), {list.at(p - 1)}, false);
    StartDoc(m_main, link, true);
    if (FindReplay) Replays().Send(link, FindReplay(currentList(), list.at(p - 1)));
}

void ZephlonWeb::UploadHiScores(int list) {
    const QList<UploadRecord> records = Records ? Records(list) : QList<UploadRecord>();
    if (records.isEmpty() || !serverUsable()) return;
    StartDoc(m_main, uploadLink(currentList(), records, true), true);
    sendReplays(list, records, currentList());
}

void ZephlonWeb::UploadTop3() {
    // Asked only when the upload can go.
    if (serverUsable() && InputURL(true)) UploadHiScores(currentList());
}

void ZephlonWeb::OfferUpload(int p) {
    const QList<UploadRecord> list = Records ? Records(currentList()) : QList<UploadRecord>();
    if (p < 1 || p > list.size() || !serverUsable()) return;
    if (InputURL(false, list.at(p - 1).Name)) UploadHiScore(p);
}

void ZephlonWeb::globalhighscores() {
    if (!serverUsable()) return;
    StartDoc(m_main, GlobalLink(m_program, m_options.WebServer, currentList(), 0, 0, m_random), true);
}

void ZephlonWeb::ScoreServer() {
    if (!m_server) m_server = new zephlon::FormWebHighscore(m_options.WebServer, m_main);
    m_server->SetPicture(Picture);
    m_server->ShowModal();
}

}  // namespace web
