// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "frame/gamewindow.h"
#include "scores/highscores.h"
#include "zephlon/engine.h"
#include "zephlon/recordingplayer.h"
#include "zephlon/renderer.h"
#include "zephlon/webzephlon.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace frame {
class DrawSurface;
}  // namespace frame

// The Zephlon main window: menus, play area, status bar, message panel and sprites. It builds the controls
// (formzephloncontrols.cpp), shows what the engine draws (formzephlonview.cpp), hands keys and mouse to the
// engine (formzephloninput.cpp), and runs its life cycle through the shared game window.
class FormZephlon : public frame::GameWindow, public zephlon::ZephlonView {
    Q_OBJECT
  public:
    static constexpr frame::Program kProgram = frame::Program::Zephlon;
    explicit FormZephlon(frame::WindowHooks hooks = {}, QWidget* parent = nullptr);
    ~FormZephlon() override;

    zephlon::ZephlonEngine& Engine() { return *m_engine; }
    // The engine whose game the window shows: the player's, or the recorded game being watched.
    zephlon::ZephlonEngine& Shown() { return m_watchEngine ? *m_watchEngine : *m_engine; }
    // The options as the close would write them now.
    frame::Options Options() const;
    const zephlon::RecordingPlayer* WatchedPlayer() const { return m_watchPlayer.get(); }

    void Form_KeyDown(frame::KeyCode keyCode) override;
    void LayoutMessage();
    void FitMessageText(int maxWidth);
    int m_messageFontSize = 21;  // the size the message asked for; a narrow play area may draw it smaller

    // Menu helpers.
    void UpdateLevelMenu();
    void UncheckLevelMenu();
    void UncheckColourMenu();
    void LockModeMenu();
    void UnlockModeMenu();

    // ---- ZephlonView ----
    int CellSize() const override { return m_cellSize; }
    int NextBoxWidth() const override;
    void DrawCell(const zephlon::CellDrawing& cell) override;
    void DrawPipe(const zephlon::PipeDrawing& pipe) override;
    void ClearNextBox() override;
    void HideFallingSprite() override;
    void SetLaserBombVisible(bool visible) override;
    void PlaceBlinkBlock(int column, int row) override;
    void SetBlinkBlockVisible(bool visible) override;
    void ShowMessage(const QString& text, int fontSize) override;
    void SetLabel(zephlon::StatusLabel label, const QString& text) override;
    void StartClock(int intervalMs) override;
    void StopClock() override;
    void SetBlinkTimer(bool on) override;
    void SetLaserBombTimer(bool on) override;
    void GameOver() override;
    bool SettleGameOver() override;
    void SetMenuReplayEnabled(bool enabled) override;
    void SetMenuStopEnabled(bool enabled) override;
    void SetModeMenuLocked(bool locked) override;
    void ShowPaused(bool paused) override;
    void RefreshLevelMenu() override;
    void FocusPlayArea() override;
    void ShowInstructions() override;
    bool AskNewGame() override;
    int32_t BestStoredScore(int32_t mode) override;
    // Commits a high-score name still being typed; runs first when a game starts.
    void CommitPendingName() override;

    // Controls, by their design names.
    frame::DrawSurface* PictureBg = nullptr;
    frame::DrawSurface* PictureStatusBar = nullptr;
    frame::DrawSurface* PictureNext = nullptr;
    frame::DrawSurface* PictureMessage = nullptr;
    frame::DrawSurface* PictureBlock = nullptr;
    frame::DrawSurface* PictureLaserBomb = nullptr;
    frame::DrawSurface* PictureBlinkBlock = nullptr;
    QLabel* LabelMessage = nullptr;
    QLabel* ImageMessage = nullptr;
    QLabel* LabelBlocksHead = nullptr;
    QLabel* LabelBlocks = nullptr;
    QLabel* LabelBW0 = nullptr;
    QLabel* LabelBW = nullptr;
    QWidget* LineBW = nullptr;
    QTimer* TimerBlinkBlock = nullptr;
    QTimer* TimerLaserBomb = nullptr;

    QAction* StartOriginal = nullptr;
    QAction* MenuOriginal = nullptr;
    QAction* MenuPuzzle = nullptr;
    QAction* MenuReplay = nullptr;
    QAction* MenuPause = nullptr;
    QAction* MenuStop = nullptr;
    std::array<QAction*, 5> MenuColour{};
    QAction* MenuKeyBoard = nullptr;
    QAction* MenuMouse = nullptr;
    QAction* ScoreServer = nullptr;
    QAction* TopTen = nullptr;
    QAction* UploadBestScore = nullptr;
    QAction* globalhighscores = nullptr;
    QAction* menuAbout = nullptr;
    QAction* MenuGamePlay = nullptr;
    QAction* MenuKeyControl = nullptr;
    QAction* MenuScoring = nullptr;

    // The designed and smallest window size.
    static constexpr int kDesignWidth = zephlon::kMinimumWindowWidth;
    static constexpr int kDesignHeight = zephlon::kMinimumWindowHeight;

    // The picture the message panel shows for the logo token.
    static QPixmap LogoPicture(int maxWidth);

  public slots:
    void StartOriginal_Click();
    void MenuOriginal_Click();
    void MenuPuzzle_Click();
    void MenuReplay_Click();
    void MenuPause_Click() override;
    void MenuStop_Click();
    void MenuLevel_Click(int n) override;
    void MenuColour_Click(int n);
    void MenuKeyBoard_Click();
    void MenuMouse_Click();
    void ScoreServer_Click();
    void TopTen_Click();
    void UploadBestScore_Click();
    void globalhighscores_Click();
    void ShowAbout();
    void ShowKeyControl();
    void ShowScoring();
    void LabelBW_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // ---- GameWindow ----
    void Tick() override;
    FinishedGame GameResult() const override;
    frame::Options OptionsToWrite() override;
    void LayOutAndRedraw() override;
    void UseColourAid(bool on) override;
    void ShowHelp() override { ShowInstructions(); }
    bool RepeatsWhenHeld(frame::Command command) const override;
    frame::RecordingPlayback& StartWatchedGame(frame::GameRecording recording) override;
    int64_t WatchedScore() const override;
    void DropWatchedGame() override;

    void Form_Load();
    void BuildMenus();
    void BuildControls();
    // Names and descriptions of the pit, preview and panels for screen readers.
    void DescribeForAssistiveTechnology();
    void ConnectMouse();
    void InitGame();
    void DrawShading(QPainter& painter);
    void PaintBlinkBlock();
    frame::DrawSurface* SurfaceFor(zephlon::DrawTarget target);
    // The window's controls as a recording being watched draws on them (formzephlonwatch.cpp).
    class WatchView;

    std::unique_ptr<zephlon::ZephlonEngine> m_engine;
    frame::Options m_options;
    QWidget* m_central = nullptr;
    zephlon::Layout m_layout;
    int m_cellSize = 34;
    bool m_showingLogo = false;
    std::unique_ptr<web::ZephlonWeb> m_web;

    std::unique_ptr<zephlon::ZephlonView> m_watchView;
    std::unique_ptr<zephlon::ZephlonEngine> m_watchEngine;
    std::unique_ptr<zephlon::RecordingPlayer> m_watchPlayer;
    // The message panel's look before watching.
    bool m_watchShowingLogo = false;
    int m_watchMessageFontSize = 21;
};
