// SPDX-License-Identifier: GPL-3.0-or-later
#include "vantorel/webvantorel.h"

#include "web/startdoc.h"

namespace web {

VantorelWeb::VantorelWeb(QWidget* mainWindow, frame::Options& options, RandomSource random)
    : ProgramWeb(mainWindow, frame::Program::Vantorel, options, std::move(random)) {}

VantorelWeb::~VantorelWeb() = default;

void VantorelWeb::UploadBestScore() {
    if (SaveName) SaveName();
    const QList<UploadRecord> list = Records ? Records() : QList<UploadRecord>();
    if (list.isEmpty()) return;
    const UploadRecord& best = list.first();
    if (!serverUsable()) return;
    if (!askAddress(false, best.Name)) return;
    const QString link = uploadLink(0, {best}, false);
    StartDoc(m_main, link, true);
    if (FindReplay) Replays().Send(link, FindReplay(0, best));
}

void VantorelWeb::globalhighscores() {
    if (!serverUsable()) return;
    StartDoc(m_main, GlobalLink(m_program, m_options.WebServer, 0, 0, 0, m_random), true);
}

}  // namespace web
