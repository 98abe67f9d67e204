// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recorded game in the Zephlon window: a second engine, driven by the recording, draws on the
// window's controls while the player's game stands frozen.
#include "frame/drawsurface.h"
#include "zephlon/formzephlon.h"

// What the watched engine draws goes to the window; what it would do to the window's clocks, menus, focus
// and high scores is left out: the recording paces it, and watching changes nothing of the player's.
class FormZephlon::WatchView : public zephlon::ZephlonView {
  public:
    explicit WatchView(FormZephlon& window) : w(window) {}

    int CellSize() const override { return w.CellSize(); }
    int NextBoxWidth() const override { return w.NextBoxWidth(); }
    void DrawCell(const zephlon::CellDrawing& cell) override { w.DrawCell(cell); }
    void DrawPipe(const zephlon::PipeDrawing& pipe) override { w.DrawPipe(pipe); }
    void ClearNextBox() override { w.ClearNextBox(); }
    void HideFallingSprite() override { w.HideFallingSprite(); }
    void SetLaserBombVisible(bool visible) override { w.SetLaserBombVisible(visible); }
    void PlaceBlinkBlock(int column, int row) override { w.PlaceBlinkBlock(column, row); }
    void SetBlinkBlockVisible(bool visible) override { w.SetBlinkBlockVisible(visible); }
    void ShowMessage(const QString& text, int fontSize) override { w.ShowMessage(text, fontSize); }
    void SetLabel(zephlon::StatusLabel label, const QString& text) override { w.SetLabel(label, text); }
    // The recording's own ticks drive the clocks.
    void StartClock(int) override {}
    void StopClock() override {}
    void SetBlinkTimer(bool) override {}
    void SetLaserBombTimer(bool) override {}
    // A watched game's end offers no score.
    void GameOver() override {}
    bool SettleGameOver() override { return false; }
    void SetMenuReplayEnabled(bool) override {}
    void SetMenuStopEnabled(bool) override {}
    void SetModeMenuLocked(bool) override {}
    void ShowPaused(bool) override {}
    void RefreshLevelMenu() override {}
    void FocusPlayArea() override {}
    void ShowInstructions() override {}
    // The recording answers; nobody is asked.
    bool AskNewGame() override { return false; }
    int32_t BestStoredScore(int32_t mode) override { return w.BestStoredScore(mode); }
    void CommitPendingName() override {}

  private:
    FormZephlon& w;
};

frame::RecordingPlayback& FormZephlon::StartWatchedGame(frame::GameRecording recording) {
    m_watchShowingLogo = m_showingLogo;
    m_watchMessageFontSize = m_messageFontSize;
    m_watchView = std::make_unique<WatchView>(*this);
    m_watchEngine =
        std::make_unique<zephlon::ZephlonEngine>(*m_watchView, EngineSound(), frame::RandomSource());
    m_watchPlayer = std::make_unique<zephlon::RecordingPlayer>(*m_watchEngine, std::move(recording),
                                                               frame::WatchSession::Limits());
    return *m_watchPlayer;
}

int64_t FormZephlon::WatchedScore() const {
    return m_watchEngine ? m_watchEngine->Context().score : 0;
}

// The player's board, preview, sprites and message come back as they were.
void FormZephlon::DropWatchedGame() {
    m_watchPlayer.reset();
    m_watchEngine.reset();
    m_watchView.reset();
    m_showingLogo = m_watchShowingLogo;
    m_messageFontSize = m_watchMessageFontSize;
    ClearNextBox();
}
