// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three programs' main windows behind one interface, so that a table of cases runs the same steps on
// each of them. Every window comes from the factory (windowfactory.h).
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QtTest>
#include <memory>
#include <optional>

#include "frame/gamesession.h"
#include "frame/gamewindow.h"
#include "frame/program.h"
#include "frame/soundcues.h"
#include "frame/watchsession.h"
#include "frame/windowcontrols.h"
#include "quadrelle/formplunko.h"
#include "scores/highscores.h"
#include "support/windowfactory.h"
#include "vantorel/formplunko.h"
#include "zephlon/formzephlon.h"

namespace testsupport {

// The window of `program`, for tables over the three.
inline std::unique_ptr<frame::GameWindow> MakeWindow(frame::Program program, WindowSetup setup = {}) {
    switch (program) {
        case frame::Program::Zephlon:
            return MakeWindow<FormZephlon>(std::move(setup));
        case frame::Program::Quadrelle:
            return MakeWindow<quadrelle::FormPlunko>(std::move(setup));
        case frame::Program::Vantorel:
            return MakeWindow<vantorel::FormPlunko>(std::move(setup));
    }
    return nullptr;
}

class ProgramWindow {
  public:
    virtual ~ProgramWindow() = default;
    virtual frame::GameWindow& Window() = 0;
    frame::GameSession& Session() { return Window().Session(); }
    scores::HighScores& Scores() { return Window().Scores(); }
    // Starts a game and ends it with `score` points. The score is then offered as the program does it: after
    // the second of "Game Over", or at once in Vantorel.
    virtual void FinishGame(int32_t score) = 0;
    // The "&Start" command.
    virtual QAction* StartAction() = 0;
    QAction* ExitAction() { return Window().Exit; }
    // The sound entry, whose check mark is an option every program keeps.
    QAction* SoundAction() { return Window().MenuSound; }
    // The sound switch the entry sets.
    frame::SoundCues& Cues() { return Window().Sound(); }
    // The list the finished games enter.
    virtual int List() const { return 0; }
    // A game is under way (started and not over).
    virtual bool GameRunning() = 0;
    // One step of a clumsy player: the piece sinks a row (a point each), a message waiting for Enter is
    // answered, and the clock ticks once.
    virtual void ClumsyStep() = 0;
    // The score the status bar shows.
    QLabel* ScoreLabel() { return Window().LabelScore; }
    // Watching recorded games in the window.
    void WatchFile(const QString& path) { Window().WatchFile(path); }
    frame::WatchSession& Watching() { return Window().WatchControl(); }
    // The keys, pad buttons, colour aid and volume.
    frame::WindowControls& Controls() { return Window().Controls(); }

    // Shows the window and makes it the active one, as a started program is.
    bool Activate() {
        Window().show();
        Window().activateWindow();
        return QTest::qWaitForWindowActive(&Window());
    }
    void PressKey(Qt::Key key) { QTest::keyClick(&Window(), key); }
    // The best record of the list the games enter.
    const scores::HighScoreRecord& Best() { return Scores().Table().Record(List(), 1); }

    // `random`: the games' random source instead of the window's fixed draw (a seeded one plays random
    // games that can be recorded and re-played).
    static std::unique_ptr<ProgramWindow> Open(frame::Program program,
                                               std::optional<frame::RandomSource> random = std::nullopt);
};

class ZephlonWindow : public ProgramWindow {
  public:
    explicit ZephlonWindow(std::optional<frame::RandomSource> random = std::nullopt)
        : window(MakeWindow<FormZephlon>({.random = random})), w(*window) {
        w.MenuOriginal->trigger();
    }
    frame::GameWindow& Window() override { return w; }
    void FinishGame(int32_t score) override {
        w.StartOriginal->trigger();
        w.Engine().Arrange({.score = score});
        w.Engine().gameOver();
    }
    bool GameRunning() override { return w.Engine().Context().GameRunning(); }
    void ClumsyStep() override {
        const zephlon::GameState state = w.Engine().Context().gameState;
        if (state == zephlon::GameState::WaitStart || state == zephlon::GameState::LevelDone)
            PressKey(Qt::Key_Return);
        else
            PressKey(Qt::Key_Down);
        w.Timer1_Timer();
    }
    QAction* StartAction() override { return w.StartOriginal; }

    std::unique_ptr<FormZephlon> window;
    FormZephlon& w;
};

class QuadrelleWindow : public ProgramWindow {
  public:
    explicit QuadrelleWindow(std::optional<frame::RandomSource> random = std::nullopt)
        : window(MakeWindow<quadrelle::FormPlunko>({.random = random})), w(*window) {
        // No upload offer after a name is committed: its prompt would wait for an answer.
        if (w.AutoUpload->isChecked()) w.AutoUpload->trigger();
    }
    frame::GameWindow& Window() override { return w; }
    // The next piece finds a square in its way.
    void FinishGame(int32_t score) override {
        w.Start->trigger();
        w.Engine().AddScore(static_cast<int16_t>(score));
        w.Engine().Arrange({.cells = {{5, 1, true, 3}}});
        w.Timer1_Timer();
        QCOMPARE(w.Engine().State(), quadrelle::GameState::Stopped);
    }
    bool GameRunning() override {
        return w.Engine().State() != quadrelle::GameState::Stopped &&
               w.Engine().State() != quadrelle::GameState::Idle;
    }
    void ClumsyStep() override {
        PressKey(Qt::Key_Down);
        w.Timer1_Timer();
    }
    QAction* StartAction() override { return w.Start; }

    std::unique_ptr<quadrelle::FormPlunko> window;
    quadrelle::FormPlunko& w;
};

class VantorelWindow : public ProgramWindow {
  public:
    explicit VantorelWindow(std::optional<frame::RandomSource> random = std::nullopt)
        : window(MakeWindow<vantorel::FormPlunko>({.random = random})), w(*window) {}
    frame::GameWindow& Window() override { return w; }
    // The first piece finds the top rows full.
    void FinishGame(int32_t score) override {
        w.Start->trigger();
        w.Engine().Arrange({.score = score});
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= vantorel::kColumns; ++x)
                w.Engine().pit().SetCell(x, y, vantorel::kSolid, vantorel::kBlue);
        w.Timer1_Timer();
        QCOMPARE(w.Engine().State(), vantorel::GameState::Stopped);
    }
    bool GameRunning() override {
        return w.Engine().State() != vantorel::GameState::Stopped &&
               w.Engine().State() != vantorel::GameState::Idle;
    }
    void ClumsyStep() override {
        PressKey(Qt::Key_Down);
        w.Timer1_Timer();
    }
    QAction* StartAction() override { return w.Start; }

    std::unique_ptr<vantorel::FormPlunko> window;
    vantorel::FormPlunko& w;
};

inline std::unique_ptr<ProgramWindow> ProgramWindow::Open(frame::Program program,
                                                          std::optional<frame::RandomSource> random) {
    switch (program) {
        case frame::Program::Zephlon:
            return std::make_unique<ZephlonWindow>(random);
        case frame::Program::Quadrelle:
            return std::make_unique<QuadrelleWindow>(random);
        case frame::Program::Vantorel:
            return std::make_unique<VantorelWindow>(random);
    }
    return nullptr;
}

// One row per program.
inline void AddProgramRows(const char* suffix = "") {
    for (frame::Program p : {frame::Program::Zephlon, frame::Program::Quadrelle, frame::Program::Vantorel})
        QTest::newRow(qPrintable(frame::ProgramName(p) + QString::fromLatin1(suffix))) << p;
}

}  // namespace testsupport

Q_DECLARE_METATYPE(frame::Program)
