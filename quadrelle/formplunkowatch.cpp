// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recorded game in the Quadrelle window: a second engine, driven by the recording, draws on the
// window's controls while the player's game stands frozen.
#include "quadrelle/formplunko.h"
#include "scores/highscores.h"

namespace quadrelle {

// What the watched engine draws goes to the window; what it would do to the window's clock, menus, focus
// and high scores is left out: the recording paces it, and watching changes nothing of the player's.
class FormPlunko::WatchView : public View {
  public:
    explicit WatchView(FormPlunko& window) : w(window) {}

    void DrawCell(int16_t x, int16_t y, int32_t colour) override { w.DrawCell(x, y, colour); }
    void DrawRowBar(int16_t row) override { w.DrawRowBar(row); }
    void PaintNextBlock(const Matrix& next, int16_t entryY, int32_t colour) override {
        w.PaintNextBlock(next, entryY, colour);
    }
    void ClearNextBox() override { w.ClearNextBox(); }
    void ShowScore(int32_t score) override { w.ShowScore(score); }
    void ShowHiScore(int32_t best) override { w.ShowHiScore(best); }
    void ShowLevel(int16_t level) override { w.ShowLevel(level); }
    void ShowLines(int16_t rows) override { w.ShowLines(rows); }
    void ShowMessage(const QString& text) override { w.ShowMessage(text); }
    void ShowPaused(bool) override {}
    // The recording's own ticks drive the clock.
    void StartClock(int) override {}
    void StopClock() override {}
    // A watched game's end offers no score.
    void GameOver() override {}
    bool SettleGameOver() override { return false; }
    void FocusPlayArea() override {}
    // The recording answers; nobody is asked.
    bool AskNewGame() override { return false; }
    void CommitPendingName() override {}
    int32_t BestStoredScore() override { return w.BestStoredScore(); }

  private:
    FormPlunko& w;
};

frame::RecordingPlayback& FormPlunko::StartWatchedGame(frame::GameRecording recording) {
    m_watchView = std::make_unique<WatchView>(*this);
    m_watchEngine = std::make_unique<quadrelle::Engine>(*m_watchView, EngineSound(), frame::RandomSource());
    m_watchPlayer = std::make_unique<RecordingPlayer>(*m_watchEngine, std::move(recording),
                                                      frame::WatchSession::Limits());
    return *m_watchPlayer;
}

int64_t FormPlunko::WatchedScore() const {
    return m_watchEngine ? m_watchEngine->Score() : 0;
}

// The player's well and preview come back as they were.
void FormPlunko::DropWatchedGame() {
    m_watchPlayer.reset();
    m_watchEngine.reset();
    m_watchView.reset();
    PictureNext->Clear();
}

}  // namespace quadrelle
