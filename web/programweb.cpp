// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/programweb.h"

#include <algorithm>

#include "frame/programprofile.h"
#include "web/formurl.h"
#include "web/startdoc.h"

namespace web {

ProgramWeb::ProgramWeb(QWidget* mainWindow, frame::Program program, frame::Options& options,
                       RandomSource random)
    : program_(program),
      main_(mainWindow),
      options_(options),
      random_(std::move(random)),
      replays_(new ReplaySender) {
    FindReplay = [program](int list, const UploadRecord& record) {
        return StoredReplay(program, list, record);
    };
}

ProgramWeb::~ProgramWeb() = default;

void ProgramWeb::LabelBW_Click() {
    StartDoc(main_, kMakerSite, true);
}

bool ProgramWeb::serverUsable() const {
    if (UsableScoreServer(options_.WebServer)) return true;
    InformUnusableServer(main_, program_, options_.WebServer);
    return false;
}

bool ProgramWeb::askAddress(bool plural, const QString& waitingName) {
    return InputURL(main_, program_, plural, waitingName, options_.URL);
}

QString ProgramWeb::uploadLink(int list, const QList<UploadRecord>& records, bool many) const {
    return UploadLink(program_, options_.WebServer, options_.URL, list, records, many, random_);
}

void ProgramWeb::sendReplays(int replayList, const QList<UploadRecord>& records, int linkList) {
    if (!FindReplay) return;
    const frame::LinkFormat& format = frame::Profile(program_).link;
    const qsizetype sent =
        format.countIsSent ? records.size() : std::min<qsizetype>(format.manyRecords, records.size());
    for (qsizetype k = 0; k < sent; ++k) {
        const QByteArray replay = FindReplay(replayList, records.at(k));
        if (!replay.isEmpty())
            replays_->Send(UploadLink(program_, options_.WebServer, options_.URL, linkList, {records.at(k)},
                                      false, NoDraw),
                           replay);
    }
}

}  // namespace web
