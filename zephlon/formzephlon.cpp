// SPDX-License-Identifier: GPL-3.0-or-later
#include "zephlon/formzephlon.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "dialogs/art.h"
#include "dialogs/formabout.h"
#include "dialogs/zephlonhelp.h"
#include "frame/drawsurface.h"
#include "frame/programprofile.h"
#include "frame/windowcontrols.h"
#include "web/records.h"
#include "web/startdoc.h"

FormZephlon::FormZephlon(frame::WindowHooks windowHooks, QWidget* parent)
    : frame::GameWindow(kProgram, std::move(windowHooks), parent) {
    // The renderer's aid is one per program: this window draws as it says from the first cell on.
    zephlon::SetColourAid(ColourAid());
    m_engine = std::make_unique<zephlon::ZephlonEngine>(*this, EngineSound(), Random());
    scores::HighScoreHooks& hooks = CreateScores().hooks;
    hooks.currentList = [this] { return m_engine->Options().gameMode == zephlon::GameMode::Puzzle ? 1 : 0; };
    hooks.showBestScore = [this](int32_t best) {
        m_engine->SetBestScore(best);
        if (LabelHiScore) LabelHiScore->setText(QString::number(best));
    };
    hooks.askYesNo = [this](const QString& question) { return Ask(question); };
    m_web = std::make_unique<web::ZephlonWeb>(this, m_options, Random());
    m_web->CurrentList = hooks.currentList;
    m_web->Picture = dialogs::Image256();
    m_web->Records = [this](int list) { return web::UploadRecordsOf(Scores().Table(), list); };
    hooks.uploadTop3 = [this] { m_web->UploadTop3(); };
    hooks.uploadEntry = [this](int16_t position) { m_web->OfferUpload(position); };
    hooks.nameEntered = [this] { m_engine->NameEntered(); };
    // A running game pauses (its board hidden, as the design's pause does) while another program has the
    // focus.
    Controls().pauseOnFocusLoss = [this] {
        const zephlon::GameContext& c = m_engine->Context();
        if (c.GameRunning() && !c.paused) m_engine->SetPaused(true);
    };
    Form_Load();
    SetUpWatching({TimerBlinkBlock, TimerLaserBomb},
                  {LabelScore, LabelLevel, LabelBlocks, LabelBlocksHead, LabelHiScore, LabelMessage,
                   ImageMessage, PictureMessage, PictureBlock, PictureLaserBomb, PictureBlinkBlock});
    m_engine->SetRecorder(&Recorder());
}

FormZephlon::~FormZephlon() {
    Session().Close(frame::GameSession::CloseReason::Destroyed);
}

void FormZephlon::Form_Load() {
    setObjectName(QStringLiteral("FormZephlon"));
    setWindowTitle(QStringLiteral("Zephlon"));
    setWindowIcon(dialogs::ProgramIcon(frame::Program::Zephlon));
    setMinimumSize(zephlon::kMinimumWindowWidth, zephlon::kMinimumWindowHeight);
    resize(kDesignWidth, kDesignHeight);
    BuildMenus();
    BuildControls();
    InitGame();
}

// Start-up: options, menus from the options, the demo, and the window size.
void FormZephlon::InitGame() {
    m_options = frame::ReadOptions(Settings(), kProgram);
    Session().SetUpSound(Sound(), MenuSound, m_options.Sound);
    zephlon::ZephlonOptions options;
    options.firstTime = m_options.FirstTime;
    options.startLevel = m_options.StartLevel;
    options.startLevelPuzzle = m_options.StartLevelPuzzle;
    options.maxLevelPuzzle = m_options.MaxLevelPuzzle;
    options.gameMode = m_options.GameMode == 0 ? zephlon::GameMode::Original : zephlon::GameMode::Puzzle;
    options.control = m_options.Control == 2 ? zephlon::Control::Mouse : zephlon::Control::Keyboard;
    options.blockColour = m_options.BlockColour;
    m_engine->SetOptions(options);
    // The high-score records follow the options; the best score of the mode's list goes to LabelHiScore.
    Scores().Load(Settings());
    LoadControls();

    const zephlon::ZephlonOptions& o = m_engine->Options();
    UpdateLevelMenu();
    MenuOriginal->setChecked(o.gameMode == zephlon::GameMode::Original);
    MenuPuzzle->setChecked(o.gameMode == zephlon::GameMode::Puzzle);
    UncheckColourMenu();
    MenuColour[static_cast<size_t>(o.blockColour - 1)]->setChecked(true);
    MenuKeyBoard->setChecked(o.control == zephlon::Control::Keyboard);
    MenuMouse->setChecked(o.control == zephlon::Control::Mouse);
    MenuReplay->setEnabled(false);
    MenuStop->setEnabled(false);

    m_engine->InitGame();
    Session().RestoreWindow(m_options, QSize(kDesignWidth, kDesignHeight));
}

frame::Options FormZephlon::Options() const {
    frame::Options options = m_options;
    const zephlon::ZephlonOptions& o = m_engine->Options();
    options.Sound = Sound().SoundOn();
    options.FirstTime = o.firstTime;
    options.StartLevel = o.startLevel;
    options.StartLevelPuzzle = o.startLevelPuzzle;
    options.MaxLevelPuzzle = o.maxLevelPuzzle;
    options.GameMode = static_cast<int32_t>(o.gameMode);
    options.Control = static_cast<int32_t>(o.control);
    options.BlockColour = o.blockColour;
    return options;
}

// ---------------------------------------------------------------------------------------------------------------
// Life cycle, run by the session

void FormZephlon::Tick() {
    m_engine->TimerHandler();
}

// A score above 0 is offered to the mode's list; an entry opens the name entry.
frame::GameWindow::FinishedGame FormZephlon::GameResult() const {
    const zephlon::GameContext& c = m_engine->Context();
    return {c.score, c.gameStartLevel, c.level};
}

void FormZephlon::CommitPendingName() {
    Scores().SaveName(false);
}

// Entry 1 of the mode's high-score list.
int32_t FormZephlon::BestStoredScore(int32_t mode) {
    return Scores().Table().BestScore(mode == static_cast<int32_t>(zephlon::GameMode::Puzzle) ? 1 : 0);
}

frame::Options FormZephlon::OptionsToWrite() {
    m_options = Options();
    return m_options;
}

// ---------------------------------------------------------------------------------------------------------------
// Menus

void FormZephlon::StartOriginal_Click() {
    m_engine->Start();
}

bool FormZephlon::AskNewGame() {
    return Ask(tr("Are you sure you want to start a new game"));
}

void FormZephlon::MenuOriginal_Click() {
    MenuOriginal->setChecked(true);
    MenuPuzzle->setChecked(false);
    m_engine->SetGameMode(zephlon::GameMode::Original);
}

void FormZephlon::MenuPuzzle_Click() {
    MenuPuzzle->setChecked(true);
    MenuOriginal->setChecked(false);
    m_engine->SetGameMode(zephlon::GameMode::Puzzle);
}

void FormZephlon::MenuReplay_Click() {
    m_engine->ReplayLevel();
}

void FormZephlon::MenuPause_Click() {
    m_engine->SetPaused(!m_engine->Context().paused);
}

void FormZephlon::MenuStop_Click() {
    m_engine->gameOver();
}

void FormZephlon::MenuLevel_Click(int n) {
    m_engine->SetStartLevel(static_cast<int16_t>(n));
}

void FormZephlon::MenuColour_Click(int n) {
    UncheckColourMenu();
    MenuColour[static_cast<size_t>(n - 1)]->setChecked(true);
    m_engine->SetBlockColour(static_cast<int16_t>(n));
}

void FormZephlon::MenuKeyBoard_Click() {
    m_engine->SetControl(zephlon::Control::Keyboard);
    MenuKeyBoard->setChecked(true);
    MenuMouse->setChecked(false);
}

void FormZephlon::MenuMouse_Click() {
    m_engine->SetControl(zephlon::Control::Mouse);
    MenuMouse->setChecked(true);
    MenuKeyBoard->setChecked(false);
}

void FormZephlon::ScoreServer_Click() {
    m_web->ScoreServer();
}
void FormZephlon::TopTen_Click() {
    Scores().ShowTopTen(-1);
}
void FormZephlon::UploadBestScore_Click() {
    m_web->UploadTop3();
}
void FormZephlon::globalhighscores_Click() {
    m_web->globalhighscores();
}
void FormZephlon::ShowAbout() {
    dialogs::ShowAbout(frame::Program::Zephlon, this, frame::Profile(frame::Program::Zephlon).version,
                       [this](const QString& doc, bool url) { return web::StartDoc(this, doc, url); });
}
void FormZephlon::ShowInstructions() {
    dialogs::ZephlonHelp::For(this).ShowInstructions();
}
void FormZephlon::ShowKeyControl() {
    dialogs::ZephlonHelp::For(this).ShowKeyControl();
}
void FormZephlon::ShowScoring() {
    dialogs::ZephlonHelp::For(this).ShowScoring();
}
void FormZephlon::LabelBW_Click() {
    m_web->LabelBW_Click();
}
