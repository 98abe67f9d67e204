// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "frame/drawsurface.h"
#include "frame/gamewindow.h"
#include "frame/options.h"
#include "vantorel/game.h"
#include "vantorel/recordingplayer.h"
#include "vantorel/renderer.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace web {
class VantorelWeb;
}  // namespace web

namespace vantorel {

// Vantorel's main window: the pit, the status bar with the preview, the menus and the game clock.
class FormPlunko : public frame::GameWindow, private GameView {
    Q_OBJECT
  public:
    static constexpr frame::Program kProgram = frame::Program::Vantorel;
    explicit FormPlunko(frame::WindowHooks hooks = {}, QWidget* parent = nullptr);
    ~FormPlunko() override;

    Game& Engine() { return m_game; }
    // The game the window shows: the player's, or the recorded game being watched.
    Game& Shown() { return m_watchGame ? *m_watchGame : m_game; }
    const RecordingPlayer* WatchedPlayer() const { return m_watchPlayer.get(); }
    const Layout& layout() const { return m_layout; }
    const frame::Options& options() const { return m_options; }
    // The score server used by the web entries; kept until the close writes it.
    QString WebServer() const { return m_options.WebServer; }
    void SetWebServer(const QString& server) { m_options.WebServer = server; }
    // Writes the paused flag alone: the clock, the menu and the message stay as they are.
    void setPaused(bool paused) { m_game.SetPausedFlag(paused); }

    // Controls, named as designed.
    frame::DrawSurface* PictureBg = nullptr;
    frame::DrawSurface* PictureStatusBar = nullptr;
    QLabel* LabelMessage = nullptr;
    QLabel* LabelLinesHead = nullptr;
    QLabel* LabelLines = nullptr;
    QLabel* LabelBW = nullptr;

    QMenu* MenuGame = nullptr;
    QAction* Start = nullptr;
    QAction* MenuPause = nullptr;
    QMenu* Options = nullptr;
    QMenu* StartLevel = nullptr;
    QMenu* highscores = nullptr;
    QAction* TopTen = nullptr;
    QAction* UploadBestScore = nullptr;
    QAction* globalhighscores = nullptr;
    QMenu* menuhelp = nullptr;
    QAction* menuAbout = nullptr;
    QAction* help = nullptr;

    // Event handlers and commands.
    void Form_KeyDown(frame::KeyCode key) override;
    void Start_Click();
    void MenuPause_Click() override;
    void MenuLevel_Click(int level) override;
    void TopTen_Click();

    // The status bar's designed width in pixels.
    static constexpr int kStatusBarWidth = 65;
    // The designed window size, and the smallest that still shows the whole pit and the status bar.
    static constexpr int kDesignWidth = 380;
    static constexpr int kDesignHeight = 600;
    static constexpr int kMinimumWidth = 240;
    static constexpr int kMinimumHeight = 420;

  public slots:
    // Web and help entries; their dialogs hook in here.
    void UploadBestScore_Click();
    void globalhighscores_Click();
    void menuAbout_Click();
    void help_Click();

  private:
    void Form_Load();
    void InitGame();
    void CreateControls();
    void CreateMenus();
    void ShowNumber(QLabel* label, int64_t value);
    // The window's controls as a recording being watched draws on them (in formplunkowatch.cpp).
    class WatchView;

    // ---- GameWindow ----
    FinishedGame GameResult() const override;
    frame::Options OptionsToWrite() override;
    void LayOutAndRedraw() override;
    void UseColourAid(bool on) override;
    void ShowHelp() override { help_Click(); }
    frame::RecordingPlayback& StartWatchedGame(frame::GameRecording recording) override;
    int64_t WatchedScore() const override;
    void DropWatchedGame() override;
    // The rules and the look the controls ask for: the Modern set's pause and question.
    void ApplyControls();
    void PauseOnFocusLoss();

    // GameView
    void DrawCell(int16_t x, int16_t y, int32_t colour) override;
    void EraseRow(int16_t y) override;
    void PaintNextBlock() override;
    void ShowScore(int32_t score) override;
    void ShowLevel(int16_t level) override;
    void ShowLines(int16_t rows) override;
    void ShowMessage(const QString& text) override;
    void StartClock(int intervalMs) override;
    void StopClock() override;
    void SetClockInterval(int intervalMs) override;
    void ShowPaused(bool paused) override;
    void FocusPlayArea() override;
    void CommitPendingName() override;
    void GameOver() override;
    bool AskNewGame() override;

    // Life cycle, run by the session.
    void Tick() override;

    Game m_game;
    std::unique_ptr<web::VantorelWeb> m_web;
    frame::Options m_options;
    frame::DrawSurface* m_frame = nullptr;  // the window's own drawing surface behind pit and status bar
    Layout m_layout;

    std::unique_ptr<GameView> m_watchView;
    std::unique_ptr<Game> m_watchGame;
    std::unique_ptr<RecordingPlayer> m_watchPlayer;
};

}  // namespace vantorel
