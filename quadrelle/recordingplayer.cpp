// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadrelle/recordingplayer.h"

#include <algorithm>
#include <utility>

namespace quadrelle {

namespace {

// A view that shows nothing and answers as a player who only plays: the core alone re-plays a game.
class SilentView : public View {
  public:
    void DrawCell(int16_t, int16_t, int32_t) override {}
    void DrawRowBar(int16_t) override {}
    void PaintNextBlock(const Matrix&, int16_t, int32_t) override {}
    void ClearNextBox() override {}
    void ShowScore(int32_t) override {}
    void ShowHiScore(int32_t) override {}
    void ShowLevel(int16_t) override {}
    void ShowLines(int16_t) override {}
    void ShowMessage(const QString&) override {}
    void ShowPaused(bool) override {}
    void StartClock(int) override {}
    void StopClock() override {}
    void GameOver() override {}
    bool SettleGameOver() override { return false; }
    void FocusPlayArea() override {}
    bool AskNewGame() override { return false; }
    void CommitPendingName() override {}
    int32_t BestStoredScore() override { return 0; }
};

class SilentSink : public frame::SoundSink {
  public:
    void PlaySoundCue(frame::Cue) override {}
};

bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}

}  // namespace

RecordingPlayer::RecordingPlayer(Engine& engine, frame::GameRecording recording,
                                 const frame::RecordingLimits& limits)
    : RecordingPlayback(frame::Program::Quadrelle, std::move(recording), limits),
      m_engine(engine),
      m_ownRandom(engine.Random()),
      m_ownRecorder(engine.Recorder()) {}

RecordingPlayer::~RecordingPlayer() {
    if (!Begun()) return;
    m_engine.SetRecordedAnswers(nullptr);
    m_engine.SetRandom(m_ownRandom);
    m_engine.SetRecorder(m_ownRecorder);
}

bool RecordingPlayer::StartGame() {
    const frame::GameRecording& r = Recording();
    if (!r.settings.empty() || r.mode != 0 || !InRange(r.startLevel, 1, 10)) {
        Fail(frame::RecordingError::Corrupt,
             QCoreApplication::translate("frame::GameRecording", "(settings)"));
        return false;
    }
    // The recording plays on its own: nothing of it is recorded again, and its seed drives the draws.
    m_engine.SetRecorder(nullptr);
    m_engine.SetRecordedAnswers(this);
    const uint64_t seed = r.seed;
    m_engine.SetRandom(frame::RandomSource::GameSeeded([seed] { return seed; }));
    m_engine.SetStartLevel(static_cast<int16_t>(r.startLevel));
    m_engine.SetNextGameSeed(seed);
    m_engine.NewGame();
    if (m_engine.Level() != r.startLevel || m_engine.State() != GameState::Spawn) {
        Fail(frame::RecordingError::Corrupt,
             QCoreApplication::translate("frame::GameRecording", "(start level)"));
        return false;
    }
    return true;
}

RecordingPlayer::InputUse RecordingPlayer::Apply(const frame::RecordedInput& input) {
    using frame::InputKind;
    const int32_t a = input.a;
    switch (input.kind) {
        case InputKind::Key:
            if (!InRange(a, INT16_MIN, INT16_MAX)) break;
            m_engine.HandleKey(static_cast<frame::KeyCode>(a));
            return InputUse::Played;
        case InputKind::Start:
            m_engine.Start();
            return InputUse::Played;
        case InputKind::Pause:
            m_engine.SetPaused(a != 0);
            return InputUse::Played;
        default:
            // Mouse, Zephlon's timers and options: not inputs of this game.
            return InputUse::NotThisGame;
    }
    return InputUse::OutOfRange;
}

int RecordingPlayer::ClockInterval() const {
    return m_engine.TickInterval();
}

void RecordingPlayer::TickEngine() {
    m_engine.TimerHandler();
}

bool RecordingPlayer::EngineStopped() const {
    return m_engine.State() == GameState::Stopped;
}

frame::PlayOutcome RecordingPlayer::EngineOutcome() const {
    return CurrentOutcome(m_engine);
}

frame::PlayOutcome CurrentOutcome(const Engine& engine) {
    frame::PlayOutcome out;
    out.finished = engine.State() == GameState::Stopped;
    out.list = 0;
    out.score = engine.Score();
    out.startLevel = engine.GameStartLevel();
    out.endLevel = engine.Level();
    out.board.reserve((kWellRows + 1) * kWellColumns);
    for (int y = 0; y <= kWellRows; ++y)
        for (int x = 1; x <= kWellColumns; ++x)
            out.board.append(static_cast<char>(engine.Board(x, y) ? engine.Colour(x, y) : 0));
    return out;
}

frame::PlayOutcome PlayRecording(const frame::GameRecording& recording,
                                 const frame::RecordingLimits& limits) {
    SilentView view;
    SilentSink sink;
    Engine engine(view, sink, frame::RandomSource::GameSeeded([] { return uint64_t{0}; }));
    RecordingPlayer player(engine, recording, limits);
    return player.PlayToEnd();
}

}  // namespace quadrelle
