// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "frame/options.h"
#include "frame/program.h"
#include "web/links.h"
#include "web/replays.h"

class QWidget;

namespace web {

// What every program's web commands share, read from the program's profile: the check of the score
// server, the address prompt, the upload links and the replays sent beside them. A program's own web
// commands build on it.
class ProgramWeb {
  public:
    // options is the main window's (WebServer, URL as PlayerURL); it must outlive this.
    ProgramWeb(QWidget* mainWindow, frame::Program program, frame::Options& options, RandomSource random);
    virtual ~ProgramWeb();
    ProgramWeb(const ProgramWeb&) = delete;
    ProgramWeb& operator=(const ProgramWeb&) = delete;

    // The replay of an uploaded record, sent beside the upload so the server can verify it; by default
    // the one kept in ReplayFolder(). Empty: the record goes without one.
    ReplayOf FindReplay;
    // Sends the replays in the background.
    ReplaySender& Replays() { return *m_replays; }

    // Opens the maker's web site.
    void LabelBW_Click();

  protected:
    // False, after telling the player, when the WebServer setting is no web address.
    bool serverUsable() const;
    // Asks for the player's address (the options' URL); false when the player cancels.
    bool askAddress(bool plural, const QString& waitingName);
    // The upload link of the first record (many: of the best records) of list.
    QString uploadLink(int list, const QList<UploadRecord>& records, bool many) const;
    // Sends the replay of each record an upload of many carries, from list replayList, with the link
    // of that record alone (to list linkList), the form the server checks it in.
    void sendReplays(int replayList, const QList<UploadRecord>& records, int linkList);

    const frame::Program m_program;
    QWidget* const m_main;
    frame::Options& m_options;
    RandomSource m_random;

  private:
    std::unique_ptr<ReplaySender> m_replays;
};

}  // namespace web
