// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>

#include "web/programweb.h"

class QWidget;

namespace web {

// Vantorel's two web commands: upload the best record after asking for the player's address, and
// open the global top hundred, both in the user's browser.
class VantorelWeb : public ProgramWeb {
  public:
    // options is the main window's (WebServer, URL as PlayerURL); it must outlive this.
    VantorelWeb(QWidget* mainWindow, frame::Options& options, RandomSource random);
    ~VantorelWeb() override;

    // The ten records of the list, position 1 first. Set by the main window.
    std::function<QList<UploadRecord>()> Records;
    // Commits a name still waiting in the top-ten dialog, so the best record is sent named.
    std::function<void()> SaveName;

    // Menu "&Upload Highscore".
    void UploadBestScore();
    // Menu "&Global Top100".
    void globalhighscores();
};

}  // namespace web
