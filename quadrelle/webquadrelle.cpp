// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadrelle/webquadrelle.h"

#include <QCheckBox>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include "web/formurl.h"
#include "web/startdoc.h"

namespace web {

namespace {

// Notes when the main window is being closed: an upload offered then could never finish, since the
// view that loads it goes with the window.
class CloseWatch : public QObject {
  public:
    explicit CloseWatch(QObject* window) : QObject(window) { window->installEventFilter(this); }
    bool closing = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) closing = true;
        if (event->type() == QEvent::Show) closing = false;
        return false;
    }
};

}  // namespace

QuadrelleWeb::QuadrelleWeb(QWidget* mainWindow, frame::Options& options, RandomSource random,
                           GlobalScoresViewFactory factory)
    : ProgramWeb(mainWindow, frame::Program::Quadrelle, options, std::move(random)),
      m_factory(std::move(factory)),
      m_present(static_cast<bool>(m_factory)) {
    if (m_main) m_closeWatch = new CloseWatch(m_main);
}

QuadrelleWeb::~QuadrelleWeb() {
    // The dialog belongs to the main window and may outlive this.
    if (m_dialog) m_dialog->BackgroundFailed = nullptr;
}

bool QuadrelleWeb::mainWindowClosing() const {
    const auto* watch = static_cast<const CloseWatch*>(m_closeWatch.data());
    return m_main && (!m_main->isVisible() || (watch && watch->closing));
}

QString QuadrelleWeb::InstallMessage() {
    return tr(
        "Please install Internet Explorer 4!\n"
        "Quadrelle shows the global lists with Qt WebEngine, free from https://www.qt.io/download "
        "(Debian: libqt6webenginewidgets6 and libqt6webenginecore6-bin), through its browser plugin "
        "quadrelle-webengine.so, built with the game when qt6-webengine-dev is installed.");
}

// The first view loads the engine; when that fails the browser counts as absent from then on.
bool QuadrelleWeb::loadBrowser() {
    if (m_present && !Dialog()->LoadBrowser()) m_present = false;
    return m_present;
}

QString QuadrelleWeb::UploadFailedMessage(const GlobalScoresView::LoadResult& result) {
    if (result.httpStatus <= 0) {
        return tr(
            "Your score could not be uploaded: the score server did not answer.\n"
            "It stays in your list here; try again later with \"Upload Highscores...\".");
    }
    if (result.retryAfter >= 0) {
        // Seconds as a unit sign, which reads the same for one and for many.
        return tr("The score server refused your upload (HTTP status %1).\n"
                  "Your score stays in your list here; try again in %2 s with \"Upload Highscores...\".")
            .arg(result.httpStatus)
            .arg(result.retryAfter);
    }
    return tr("The score server refused your upload (HTTP status %1).\n"
              "Your score stays in your list here; try again later with \"Upload Highscores...\".")
        .arg(result.httpStatus);
}

void QuadrelleWeb::inform(const QString& text, bool warning) const {
    if (Inform) {
        Inform(text);
    } else if (warning) {
        QMessageBox::warning(m_main, frame::ProgramName(m_program), text);
    } else {
        QMessageBox::information(m_main, frame::ProgramName(m_program), text);
    }
}

void QuadrelleWeb::informInstall() {
    inform(InstallMessage(), false);
}

QList<UploadRecord> QuadrelleWeb::records() const {
    return Records ? Records() : QList<UploadRecord>();
}

quadrelle::FormWebHighscore* QuadrelleWeb::Dialog() {
    if (!m_dialog) {
        m_dialog = new quadrelle::FormWebHighscore(m_options.WebServer, m_random, m_factory, m_main);
        m_dialog->SetPicture(Picture);
        m_dialog->BackgroundFailed = [this](const GlobalScoresView::LoadResult& result) {
            inform(UploadFailedMessage(result), true);
        };
    }
    return m_dialog;
}

bool QuadrelleWeb::InputURL(bool bPlural, const QString& waitingName) {
    const bool upload = askAddress(bPlural, waitingName);
    if (!bPlural) {
        // The single prompt's check box stops the automatic offer, like the "&AutoUpload" menu entry.
        QCheckBox* dontShow = FormURLOf(m_main, m_program)->Check1;
        if (dontShow && dontShow->isChecked()) {
            dontShow->setChecked(false);
            if (m_options.AutoUpload) {
                m_options.AutoUpload = false;
                if (AutoUploadChanged) AutoUploadChanged(false);
            }
        }
    }
    return upload;
}

void QuadrelleWeb::UploadHiScore(int p) {
    const QList<UploadRecord> list = records();
    if (p < 1 || p > list.size() || !loadBrowser() || !serverUsable()) return;
    const QString link = uploadLink(0, {list.at(p - 1)}, false);
    Dialog()->LoadInBackground(link);
    if (FindReplay) Replays().Send(link, FindReplay(0, list.at(p - 1)));
}

void QuadrelleWeb::UploadHiScores() {
    if (SaveName) SaveName();
    const QList<UploadRecord> list = records();
    if (list.isEmpty() || !loadBrowser() || !serverUsable()) return;
    Dialog()->LoadInBackground(uploadLink(0, list, true));
    sendReplays(0, list, 0);
}

void QuadrelleWeb::UploadBestScore() {
    if (!loadBrowser()) {
        informInstall();
        return;
    }
    if (serverUsable() && InputURL(true)) UploadHiScores();
}

void QuadrelleWeb::OfferAutoUpload(int p) {
    const QList<UploadRecord> list = records();
    if (!m_present || !m_options.AutoUpload || p < 1 || p > list.size() || mainWindowClosing()) return;
    // No offer that could not be kept.
    if (!loadBrowser() || !serverUsable()) return;
    if (InputURL(false, list.at(p - 1).Name)) UploadHiScore(p);
}

void QuadrelleWeb::globalhighscores() {
    if (!loadBrowser()) {
        informInstall();
        return;
    }
    Dialog()->ShowList();
}

}  // namespace web
