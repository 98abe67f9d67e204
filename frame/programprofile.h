// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "frame/linkformat.h"
#include "frame/program.h"

// What makes one program different from the other two, as data: shared code reads a program's profile
// instead of asking which program it serves. Texts a player reads are kept untranslated here (marked for
// the translation catalogues with their context) and translated where they are shown.
namespace frame {

inline constexpr std::array<Program, 3> kPrograms = {Program::Zephlon, Program::Quadrelle, Program::Vantorel};

// What differs between the programs' tables and top-ten dialogs.
struct ScorePolicy {
    Program program = Program::Zephlon;
    int16_t listCount = 1;              // Zephlon: Original and Puzzle
    QString defaultName;                // missing name key, cleared list
    QString fillName;                   // record put in place of a dropped one
    QString caption;                    // top-ten dialog caption (context "scores::FormTopTen")
    bool hasGameModeLabel = false;      // LabelGameMode above the heads
    bool hasButtons = false;            // "OK", "Clear List", "Upload"
    bool modal = false;                 // the dialog blocks the main window while open
    bool darkColours = false;           // RGB(72,72,72) dialog, RGB(96,96,96) cells
    QString emptyNameReplacement;       // an empty committed name becomes this (Zephlon "anon")
    bool offerUploadAfterName = false;  // Quadrelle's automatic upload offer
    bool clearRefreshesBestScore = false;

    static const ScorePolicy& For(Program program);
};

// The terms of a record's checksum: 2 * (score + the chosen terms + start and end level) + salt. A record
// whose terms cannot be computed (no valid date where one counts) has no checksum (0).
struct ChecksumRule {
    bool scoreModSeven = false;  // the score modulo 7
    bool listTerm = false;       // 1 for the first list, 2 for the second
    bool dayAndMonth = false;    // the date's day and month
    bool nameCodes = false;      // the sum of the name's Windows-1252 codes
    bool serialDay = false;      // days since 30 December 1899, the time as a fraction, rounded
    int32_t salt = 0;
};

// One of a program's score lists.
struct ListFacts {
    QString id;          // the server's list name
    QString title;       // the server's page title
    QString replayName;  // part of a kept replay's file name
    QString modeValue;   // the value of the link's mode field that picks it (empty: the only list)
};

struct ProgramProfile {
    Program program = Program::Zephlon;
    QString name;              // application name: settings, captions, message boxes
    const char* summary = "";  // one line for --help and the launcher (context "frame::CommandLine")
    QString desktopFileName;   // the launcher's and the metainfo's identity
    QString resourceFolder;    // the program's folder in the compiled resources
    QString iconPath;

    // Settings.
    QString defaultWebServer;
    bool initMaximized = false;
    bool keepsPlayerAddress = true;  // the player's address is kept ("Scores", "URL")

    // The game session.
    int gameOverDelayMs = 1000;          // the score is offered this long after "Game Over"; 0 at once
    bool messageBoxKeepsActive = false;  // a message box leaves the main window active
    bool needsOutputDevice = true;       // without audio output sound is forced off

    uint32_t rulesVersion = 1;  // of its recordings
    QList<int> soundResources;  // the sound cues it plays

    // Controls: Zephlon's own keys (P pauses in the classic set, R replays, Q quits, S restarts) and
    // the names of the commands that differ (context "frame::Bindings").
    bool ownGameKeys = false;
    const char* turnName = "";
    const char* startName = "";

    // Scores.
    ScorePolicy scores;
    ChecksumRule checksum;
    QList<ListFacts> lists;
    bool zeroScoreIsNoResult = false;  // the server refuses a record of 0 points

    // The link format of its uploads and list pages.
    LinkFormat link;

    // The upload prompts' texts (context "web::UrlPrompt") and look.
    struct PromptTexts {
        const char* caption;
        const char* upload;
        const char* cancel;
    };
    PromptTexts promptOne{};
    PromptTexts promptMany{};
    bool darkPrompts = false;           // dark grey with light text
    bool promptOffersNotAgain = false;  // "Don't show this next time"
    // Where the player sets the score server (context "web::ScoreServer"); with serverHintTakesFile its
    // %1 is the settings file.
    const char* serverHint = "";
    bool serverHintTakesFile = false;

    // The instructions window (context "dialogs::FormInstructions"): an introduction (empty: none), the
    // scoring lines, and whether a part on the web lists follows.
    const char* introduction = "";
    QList<const char*> scoringLines;
    bool webHelp = true;

    // The about dialog.
    QString version;             // the program's own version text
    QString fixedVersion;        // shown as "ver %1" instead of the program's version; empty: none
    bool siteIsLink = true;      // the maker's site opens in the browser
    bool emailAndClose = false;  // the e-mail address opens the mail program; a Close button

    const ListFacts& List(int list) const { return lists.at(list >= 0 && list < lists.size() ? list : 0); }
};

// The profile of a program, one constant value per program.
const ProgramProfile& Profile(Program program);

}  // namespace frame
