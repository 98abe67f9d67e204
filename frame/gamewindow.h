// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "frame/bindings.h"
#include "frame/gamepads.h"
#include "frame/gamerecording.h"
#include "frame/gamesession.h"
#include "frame/keycodes.h"
#include "frame/options.h"
#include "frame/program.h"
#include "frame/random.h"
#include "frame/soundcues.h"
#include "frame/watchsession.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace scores {
class HighScores;
}  // namespace scores

namespace frame {

class WindowControls;

// What a test replaces in a main window; an empty member leaves the program's own.
struct WindowHooks {
    std::optional<RandomSource> random;  // a generator seeded from the clock
    std::unique_ptr<CueBackend> sound;   // QtMultimedia
    std::function<QDateTime()> now;      // the system clock, for the dates of high scores
    // Answers a Yes/No question (title, text), true for Yes; a message box over the window.
    std::function<bool(const QString& title, const QString& question)> ask;
};

// One label of the status panel, as its program places it.
struct StatusLabelDesign {
    QLabel** label = nullptr;
    const char* name = "";  // object name; empty: none
    QString text;
    QRect geometry;
    bool value = false;         // a number; else a heading, which shrinks to fit the panel
    QString accessibleName;     // a value's name for screen readers
    Qt::Alignment alignment{};  // empty: the look's for its kind
};

// How a program's status panel looks.
struct StatusPanelLook {
    QFont headingFont;
    QFont valueFont;
    QColor headingColour;
    QColor valueColour;
    Qt::Alignment headingAlignment = Qt::AlignCenter;
    Qt::Alignment valueAlignment = Qt::AlignCenter;
    int fitWidth = 0;  // headings shrink to this width
    bool transparentForMouse = false;
};

// What the three main windows share: the session that runs their life cycle, the sound cues, the high
// scores, the controls, the recorder and the watching of recorded games, the status panel's labels, the
// level menu and the redraw after a resize. Each window adds its play area, its menus and its engine.
class GameWindow : public QMainWindow, public CommandTarget, protected SessionHost {
    Q_OBJECT
  public:
    using Asker = std::function<bool(const QString& title, const QString& question)>;

    ~GameWindow() override;

    Program program() const { return m_program; }
    GameSession& Session() { return *m_session; }
    SettingsStore& Settings() { return m_session->Store(); }
    SoundCues& Sound() { return *m_sound; }
    const SoundCues& Sound() const { return *m_sound; }
    scores::HighScores& Scores() { return *m_highScores; }
    const scores::HighScores& Scores() const { return *m_highScores; }
    // The keys, pad buttons, colour aid and volume, and their window.
    WindowControls& Controls() { return *m_controls; }
    void SetAsker(Asker asker) { m_asker = std::move(asker); }

    // The colour-blind aid: marks on every colour, redrawn at once. Off unless the player turns it on.
    void SetColourAid(bool on);
    bool ColourAid() const { return m_colourAid; }
    // Takes the pads' presses as keys (frame::ConnectGamepads).
    void SetGamepads(Gamepads& pads);
    // Runs a command as its key does (keys and pad buttons come here through the bindings).
    bool RunCommand(Command command, bool repeat) override;

    // ---- Recorded games ----
    // Every game the player plays is recorded here, in memory, from its first tick.
    GameRecorder& Recorder() { return m_recorder; }
    // Plays a replay file in the window ("&Watch", --replay); a file that cannot be played is told.
    void WatchFile(const QString& path);
    // Plays a recording in the window at its recorded pace, the player's game frozen meanwhile. A recording
    // that cannot be played (other rules, over the caps) is told, naming `source`.
    bool Watch(GameRecording recording, const QString& source);
    bool Watching() const { return m_watch && m_watch->Active(); }
    WatchSession& WatchControl() { return *m_watch; }
    const RecordingPlayback* WatchedPlayback() const { return m_watchPlayback; }

    // ---- Designed handlers every window has ----
    // One period of the game clock: the game advances only while this window is the active one.
    void Timer1_Timer();
    // One second after a game ended: the score is offered to the table.
    void TimerGameOver_Timer();
    // Lays out the window for its size and draws the game shown again, without a sound (a falling piece drawn
    // again plays none).
    void Form_Resize();
    // A game key, kept from the player's game while a recording plays.
    virtual void Form_KeyDown(KeyCode keyCode) = 0;
    virtual void MenuLevel_Click(int level) = 0;
    virtual void MenuPause_Click() = 0;
    void MenuSound_Click();
    void Exit_Click();

    // ---- Controls every window has, by their design names ----
    QTimer* Timer1 = nullptr;
    QTimer* TimerGameOver = nullptr;
    QLabel* LabelNextHead = nullptr;
    QLabel* LabelScoreHead = nullptr;
    QLabel* LabelScore = nullptr;
    QLabel* LabelLevelHead = nullptr;
    QLabel* LabelLevel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelHiScoreHead = nullptr;
    QLabel* LabelHiScore = nullptr;
    std::array<QAction*, 10> MenuLevel{};  // MenuLevel1 .. MenuLevel10
    QAction* MenuSound = nullptr;
    QAction* Exit = nullptr;

  protected:
    GameWindow(Program program, WindowHooks hooks, QWidget* parent);

    // The random source the engines draw from (the hooks' or a clock-seeded one).
    const RandomSource& Random() const { return m_random; }
    // The cues the engines play: silent while the window only redraws.
    SoundSink& EngineSound() { return m_cueGate; }
    // Creates the high scores, their dialog a child of the window (the place the window's start-up gives
    // it): dates from the hooks' clock, "Watch" in this window.
    scores::HighScores& CreateScores();
    // Asks the player a Yes/No question under the program's name.
    bool Ask(const QString& question);
    // The button a question's box offers first.
    bool m_askDefaultsToNo = false;

    // ---- Start-up ----
    // Builds the status panel's labels on `panel`.
    void BuildStatusPanel(QWidget* panel, const StatusPanelLook& look,
                          std::initializer_list<StatusLabelDesign> labels);
    // Adds the start-level submenu to `options`: ten checkable entries that run MenuLevel_Click.
    QMenu* AddLevelMenu(QMenu* options, const QString& title, const QStringList& captions,
                        const QString& objectName = {});
    // Checks the level's entry alone.
    void CheckLevelMenu(int level);
    // Reads the stored controls and colour aid; the renderer draws with the aid from then on.
    void LoadControls();
    // The window lays itself out again whenever `area` changes its size.
    void FollowResizeOf(QWidget* area);
    // The window's own layout for its size, and the game shown drawn again (Form_Resize).
    virtual void LayOutAndRedraw() = 0;
    // The program's renderer draws with the colour-blind aid or without.
    virtual void UseColourAid(bool on) = 0;
    virtual void ShowHelp() = 0;
    // A held command key acts once; the keys that answer here repeat as long as they are held.
    virtual bool RepeatsWhenHeld(Command command) const;

    // ---- Watching ----
    // Sets the watching up once the menus exist: the Game and Options menus act on the player's game (Exit
    // stays), and the clocks and the widgets a watched game changes are frozen and restored.
    void SetUpWatching(QList<QTimer*> moreTimers, QList<QWidget*> widgets);
    // The window makes the game to watch (its view, engine and player) and hands back its playback.
    virtual RecordingPlayback& StartWatchedGame(GameRecording recording) = 0;
    virtual int64_t WatchedScore() const = 0;
    // Drops the watched game; the base redraws the player's game after.
    virtual void DropWatchedGame() = 0;

    // ---- Life cycle (SessionHost) ----
    struct FinishedGame {
        int32_t score = 0;
        int16_t startLevel = 1;
        int16_t level = 1;
    };
    virtual FinishedGame GameResult() const = 0;
    // The options as the close writes them.
    virtual Options OptionsToWrite() = 0;
    bool OfferFinishedScore(bool askName) override;
    void CommitNameOnClose() override;
    void WriteSettings(SettingsStore& store) override;
    void HideDialogs() override;

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Plays cues unless a redraw asks for silence.
    class CueGate : public SoundSink {
      public:
        explicit CueGate(SoundSink& target) : m_target(target) {}
        void PlaySoundCue(Cue cue) override {
            if (!muted) m_target.PlaySoundCue(cue);
        }
        bool muted = false;

      private:
        SoundSink& m_target;
    };

    Program m_program;
    RandomSource m_random;
    Asker m_asker;
    std::function<QDateTime()> m_now;
    std::unique_ptr<SoundCues> m_sound;
    CueGate m_cueGate;
    GameSession* m_session = nullptr;
    WindowControls* m_controls = nullptr;
    std::unique_ptr<scores::HighScores> m_highScores;
    GameRecorder m_recorder;
    WatchSession* m_watch = nullptr;
    RecordingPlayback* m_watchPlayback = nullptr;
    QWidget* m_resizeArea = nullptr;
    bool m_colourAid = false;
};

}  // namespace frame
