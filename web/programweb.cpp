// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/programweb.h"

#include <algorithm>

#include "frame/programprofile.h"
#include "web/formurl.h"
#include "web/startdoc.h"

namespace web {

ProgramWeb::ProgramWeb(QWidget* mainWindow, frame::Program program, frame::Options& options,
                       RandomSource random)
    : m_program(program),
      m_main(mainWindow),
      m_options(options),
      m_random(std::move(random)),
      m_replays(new ReplaySender) {
    FindReplay = [program](int list, const UploadRecord& record) {
        return StoredReplay(program, list, record);
    };
}

ProgramWeb::~ProgramWeb() = default;

void ProgramWeb::LabelBW_Click() {
    StartDoc(m_main, kMakerSite, true);
}

bool ProgramWeb::serverUsable() const {
    if (UsableScoreServer(m_options.WebServer)) return true;
    InformUnusableServer(m_main, m_program, m_options.WebServer);
    return false;
}

bool ProgramWeb::askAddress(bool plural, const QString& waitingName) {
    return InputURL(m_main, m_program, plural, waitingName, m_options.URL);
}

QString ProgramWeb::uploadLink(int list, const QList<UploadRecord>& records, bool many) const {
    return UploadLink(m_program, m_options.WebServer, m_options.URL, list, records, many, m_random);
}

void ProgramWeb::sendReplays(int replayList, const QList<UploadRecord>& records, int linkList) {
    if (!FindReplay) return;
    const frame::LinkFormat& format = frame::Profile(m_program).link;
    const qsizetype sent =
        format.countIsSent ? records.size() : std::min<qsizetype>(format.manyRecords, records.size());
    for (qsizetype k = 0; k < sent; ++k) {
        const QByteArray replay = FindReplay(replayList, records.at(k));
        if (!replay.isEmpty())
            m_replays->Send(UploadLink(m_program, m_options.WebServer, m_options.URL, linkList,
                                       {records.at(k)}, false, NoDraw),
                            replay);
    }
}

}  // namespace web
