// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recorded game in the Vantorel window: a second game, driven by the recording, draws on the
// window's controls while the player's game stands frozen.
#include "scores/highscores.h"
#include "vantorel/formplunko.h"

namespace vantorel {

// What the watched game draws goes to the window; what it would do to the window's clock, menus, focus
// and high scores is left out: the recording paces it, and watching changes nothing of the player's.
class FormPlunko::WatchView : public GameView {
  public:
    explicit WatchView(FormPlunko& window) : w(window) {}

    void DrawCell(int16_t x, int16_t y, int32_t colour) override { w.DrawCell(x, y, colour); }
    void EraseRow(int16_t y) override { w.EraseRow(y); }
    void PaintNextBlock() override { w.PaintNextBlock(); }
    void ShowScore(int32_t score) override { w.ShowScore(score); }
    void ShowLevel(int16_t level) override { w.ShowLevel(level); }
    void ShowLines(int16_t rows) override { w.ShowLines(rows); }
    void ShowMessage(const QString& text) override { w.ShowMessage(text); }
    // The recording's own ticks drive the clock.
    void StartClock(int) override {}
    void StopClock() override {}
    void SetClockInterval(int) override {}
    void ShowPaused(bool) override {}
    void FocusPlayArea() override {}
    void CommitPendingName() override {}
    // A watched game's end offers no score.
    void GameOver() override {}
    // The recording answers the engine's question itself.
    bool AskNewGame() override { return false; }

  private:
    FormPlunko& w;
};

frame::RecordingPlayback& FormPlunko::StartWatchedGame(frame::GameRecording recording) {
    m_watchView = std::make_unique<WatchView>(*this);
    m_watchGame = std::make_unique<Game>(*m_watchView, EngineSound(), frame::RandomSource());
    m_watchPlayer =
        std::make_unique<RecordingPlayer>(*m_watchGame, std::move(recording), frame::WatchSession::Limits());
    return *m_watchPlayer;
}

int64_t FormPlunko::WatchedScore() const {
    return m_watchGame ? m_watchGame->Score() : 0;
}

// The player's pit and preview come back as they were.
void FormPlunko::DropWatchedGame() {
    m_watchPlayer.reset();
    m_watchGame.reset();
    m_watchView.reset();
}

}  // namespace vantorel
