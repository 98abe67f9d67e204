// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "frame/drawsurface.h"
#include "frame/gamewindow.h"
#include "frame/options.h"
#include "frame/programprofile.h"
#include "quadrelle/engine.h"
#include "quadrelle/recordingplayer.h"
#include "quadrelle/renderer.h"

class QAction;
class QMenu;

namespace web {
class QuadrelleWeb;
}  // namespace web

namespace quadrelle {

// Quadrelle's main window: well, status bar, menus, keys, clock, options and high scores around the
// game engine.
class FormPlunko : public frame::GameWindow, private View {
    Q_OBJECT
    Q_PROPERTY(bool Explorer4Present READ Explorer4Present)
    Q_PROPERTY(QString CurrentVersion READ CurrentVersion)
    Q_PROPERTY(QString WebServer READ WebServer WRITE SetWebServer)
    Q_PROPERTY(int CurrentPosition READ CurrentPosition WRITE SetCurrentPosition)
    Q_PROPERTY(bool paused READ Paused WRITE SetPausedFlag)

  public:
    static constexpr frame::Program kProgram = frame::Program::Quadrelle;
    explicit FormPlunko(frame::WindowHooks hooks = {}, QWidget* parent = nullptr);
    ~FormPlunko() override;

    // The designed window size, and the smallest that still shows the whole well and the status bar.
    static constexpr int kDesignWidth = 380;
    static constexpr int kDesignHeight = 540;
    static constexpr int kMinimumWidth = 240;
    static constexpr int kMinimumHeight = 420;

    quadrelle::Engine& Engine() { return *m_engine; }
    // The engine whose game the window shows: the player's, or the recorded game being watched.
    quadrelle::Engine& Shown() { return m_watchEngine ? *m_watchEngine : *m_engine; }
    const RecordingPlayer* WatchedPlayer() const { return m_watchPlayer.get(); }
    const frame::Options& Options() const { return m_options; }
    int16_t CellSize() const { return m_layout.cellSize; }
    const Layout& CurrentLayout() const { return m_layout; }

    // Properties read by the program's other windows.
    // The embedded browser can be loaded (its plugin and engine); false for good once loading failed.
    bool Explorer4Present() const;
    QString CurrentVersion() const { return frame::Profile(frame::Program::Quadrelle).version; }
    QString WebServer() const { return m_options.WebServer; }
    void SetWebServer(const QString& server) { m_options.WebServer = server; }
    // The player's own web or e-mail address, sent with uploads.
    QString PlayerURL() const { return m_options.URL; }
    void SetPlayerURL(const QString& url) { m_options.URL = url; }
    int CurrentPosition() const;
    void SetCurrentPosition(int position);
    bool Paused() const { return m_engine->Paused(); }
    // Sets the paused flag alone: clock, menu and message stay as they are.
    void SetPausedFlag(bool p) { m_engine->SetPausedFlag(p); }

    void InitGame();
    void StopClock() override;
    void SetPaused(bool p);
    void ShowMessage(const QString& text) override;
    void Form_KeyDown(frame::KeyCode keyCode) override;

    // Controls.
    frame::DrawSurface* Background = nullptr;  // the window's own drawing (margins, credit underline)
    frame::DrawSurface* PictureBg = nullptr;
    frame::DrawSurface* PictureStatusBar = nullptr;
    frame::DrawSurface* PictureNext = nullptr;
    QLabel* LabelLinesHead = nullptr;
    QLabel* LabelLines = nullptr;
    QLabel* LabelMessage = nullptr;
    QLabel* LabelBW0 = nullptr;
    QLabel* LabelBW = nullptr;

    QAction* Start = nullptr;
    QAction* MenuPause = nullptr;
    QMenu* StartLevel = nullptr;
    QAction* AutoUpload = nullptr;
    QAction* TopTen = nullptr;
    QAction* ClearHighscores = nullptr;
    QAction* UploadBestScore = nullptr;
    QAction* globalhighscores = nullptr;
    QAction* menuAbout = nullptr;
    QAction* help = nullptr;

  public slots:
    void Start_Click();
    void MenuPause_Click() override;
    void MenuLevel_Click(int level) override;
    void AutoUpload_Click();
    void TopTen_Click();
    void ClearHighscores_Click();
    // Filled by the web part: upload the local list, show the global lists, open the maker's site.
    void UploadBestScore_Click();
    void globalhighscores_Click();
    void LabelBW_Click();
    // Filled by the information dialogs.
    void menuAbout_Click();
    void help_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    // The window's controls as a recording being watched draws on them (in formplunkowatch.cpp).
    class WatchView;
    void PauseOnFocusLoss();

    // ---- GameWindow ----
    FinishedGame GameResult() const override;
    frame::Options OptionsToWrite() override;
    void LayOutAndRedraw() override;
    void UseColourAid(bool on) override;
    void ShowHelp() override { help_Click(); }
    frame::RecordingPlayback& StartWatchedGame(frame::GameRecording recording) override;
    int64_t WatchedScore() const override;
    void DropWatchedGame() override;

    // View of the game.
    void DrawCell(int16_t x, int16_t y, int32_t colour) override;
    void DrawRowBar(int16_t row) override;
    void PaintNextBlock(const Matrix& next, int16_t entryY, int32_t colour) override;
    void ClearNextBox() override;
    void ShowScore(int32_t score) override;
    void ShowHiScore(int32_t best) override;
    void ShowLevel(int16_t level) override;
    void ShowLines(int16_t rows) override;
    void ShowPaused(bool paused) override;
    void StartClock(int intervalMs) override;
    void GameOver() override;
    bool SettleGameOver() override;
    void FocusPlayArea() override;
    bool AskNewGame() override;
    void CommitPendingName() override;
    int32_t BestStoredScore() override;

    // Life cycle, run by the session.
    void Tick() override;

    // Declared first so it outlives the parts below that keep a reference to it.
    frame::Options m_options;
    Layout m_layout;
    std::unique_ptr<quadrelle::Engine> m_engine;
    std::unique_ptr<web::QuadrelleWeb> m_web;

    std::unique_ptr<View> m_watchView;
    std::unique_ptr<quadrelle::Engine> m_watchEngine;
    std::unique_ptr<RecordingPlayer> m_watchPlayer;
};

}  // namespace quadrelle
