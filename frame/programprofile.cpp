// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/programprofile.h"

#include <QCoreApplication>

#include "frame/gamerecording.h"

namespace frame {

namespace {

// What the three programs share; each profile below sets what differs from it.
ProgramProfile Common(Program program, const QString& name) {
    ProgramProfile p;
    p.program = program;
    p.name = name;
    p.desktopFileName = QStringLiteral("org.example.quillbyte.") + name;
    p.resourceFolder = name.toLower();
    p.iconPath = QStringLiteral(":/art/%1_icon.svg").arg(name.toLower());
    p.defaultWebServer = QStringLiteral("scores.example.org/arcade");
    p.turnName = QT_TRANSLATE_NOOP("frame::Bindings", "Turn");
    p.startName = QT_TRANSLATE_NOOP("frame::Bindings", "New game");
    p.scores.program = program;
    p.scores.darkColours = true;
    p.link.folder = name.toLower();
    p.promptOne = {QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Highscore"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Cancel")};
    p.promptMany = p.promptOne;
    return p;
}

// The numbered record fields of Zephlon's and Quadrelle's links ("N1", "S1", ...).
void NumberedFields(LinkFormat& link) {
    link.nameField = QStringLiteral("N");
    link.scoreField = QStringLiteral("S");
    link.startField = QStringLiteral("SL");
    link.endField = QStringLiteral("EL");
    link.chkField = QStringLiteral("C");
    link.numbered = true;
    link.countField = QStringLiteral("US");
}

ProgramProfile Zephlon() {
    ProgramProfile p = Common(Program::Zephlon, QStringLiteral("Zephlon"));
    p.summary = QT_TRANSLATE_NOOP("frame::CommandLine", "Line up pipe blocks so lasers burn them away.");
    p.initMaximized = true;
    p.rulesVersion = kZephlonRulesVersion;
    p.version = QStringLiteral("1.2");
    p.soundResources = {101, 103, 104, 105, 106};
    p.ownGameKeys = true;
    p.turnName = QT_TRANSLATE_NOOP("frame::Bindings", "Turn the pipes");
    p.startName = QT_TRANSLATE_NOOP("frame::Bindings", "Start, go on, resume");

    ScorePolicy& s = p.scores;
    s.listCount = 2;
    s.defaultName = QStringLiteral("Zephlon");
    s.fillName = QStringLiteral("Zephlon");
    s.caption = QStringLiteral(QT_TRANSLATE_NOOP("scores::FormTopTen", "Local Highscores"));
    s.hasGameModeLabel = true;
    s.hasButtons = true;
    s.modal = true;
    s.emptyNameReplacement = QStringLiteral("anon");
    s.clearRefreshesBestScore = true;
    p.checksum = {.scoreModSeven = true, .listTerm = true, .salt = 1416};
    p.lists = {{QStringLiteral("zephlon-original"), QStringLiteral("Zephlon Original"),
                QStringLiteral("original"), QStringLiteral("original")},
               {QStringLiteral("zephlon-puzzle"), QStringLiteral("Zephlon Puzzle"), QStringLiteral("puzzle"),
                QStringLiteral("puzzle")}};
    // A game that ends without a cleared line has no result.
    p.zeroScoreIsNoResult = true;

    LinkFormat& l = p.link;
    NumberedFields(l);
    l.manyRecords = 3;
    l.modeField = QStringLiteral("GM");
    l.version = QStringLiteral("1.2D");
    l.uploadOrder = {LinkPart::Address, LinkPart::Version, LinkPart::Mode,
                     LinkPart::Count,   LinkPart::Records, LinkPart::CacheBreaker};
    l.listModeField = QStringLiteral("GameMode");

    p.promptOne = {QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Hiscore"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Cancel")};
    p.promptMany = {QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Highscores"),
                    QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Top 3"),
                    QT_TRANSLATE_NOOP("web::UrlPrompt", "Cancel")};
    p.darkPrompts = true;
    p.serverHint =
        QT_TRANSLATE_NOOP("web::ScoreServer", "Type a web address under Options > Score Server...");
    p.emailAndClose = true;
    return p;
}

ProgramProfile Quadrelle() {
    ProgramProfile p = Common(Program::Quadrelle, QStringLiteral("Quadrelle"));
    p.summary = QT_TRANSLATE_NOOP("frame::CommandLine", "Fit falling four-square pieces into full rows.");
    p.messageBoxKeepsActive = true;
    p.rulesVersion = kQuadrelleRulesVersion;
    p.version = QStringLiteral("1.2");
    p.soundResources = {101, 103};

    ScorePolicy& s = p.scores;
    s.defaultName = QStringLiteral("Quadrelle");
    s.fillName = QStringLiteral("Quadrelle");
    s.caption = QStringLiteral(QT_TRANSLATE_NOOP("scores::FormTopTen", "Quadrelle - Local Highscores"));
    s.offerUploadAfterName = true;
    p.checksum = {.dayAndMonth = true, .salt = 1416};
    p.lists = {
        {QStringLiteral("quadrelle"), QStringLiteral("Quadrelle"), QStringLiteral("top10"), QString()}};

    LinkFormat& l = p.link;
    NumberedFields(l);
    l.dateField = QStringLiteral("D");
    l.date = LinkDate::TwelveHour;
    l.manyRecords = 10;
    l.countIsSent = true;
    l.version = QStringLiteral("1.2");
    l.uploadOrder = {LinkPart::Count, LinkPart::Records, LinkPart::Address, LinkPart::Version,
                     LinkPart::CacheBreaker};
    l.periodAndSize = true;
    l.listCacheBreaker = true;

    p.promptOne = {QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Hiscore"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload NOW"),
                   QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload LATER")};
    p.promptMany = {QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload Hiscores"),
                    QT_TRANSLATE_NOOP("web::UrlPrompt", "Upload"),
                    QT_TRANSLATE_NOOP("web::UrlPrompt", "Cancel")};
    p.promptOffersNotAgain = true;
    p.scoringLines = {QT_TRANSLATE_NOOP("dialogs::FormInstructions", "1 point per row you sink a block"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "100 points for one erased row"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "200 points for two erased rows"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "400 points for three erased rows"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "800 points for four erased rows")};
    p.serverHint = QT_TRANSLATE_NOOP("web::ScoreServer",
                                     "Type a web address into the \"Score Server:\" field of the global "
                                     "highscores window and press \"Go\".");
    return p;
}

ProgramProfile Vantorel() {
    ProgramProfile p = Common(Program::Vantorel, QStringLiteral("Vantorel"));
    p.summary = QT_TRANSLATE_NOOP("frame::CommandLine",
                                  "Fill rows with three-square pieces whose see-through parts mix colours.");
    p.defaultWebServer = QStringLiteral("scores.example.org");
    p.keepsPlayerAddress = false;
    // Vantorel ends its game inside the tick and offers the score at once; it never asks for a device.
    p.gameOverDelayMs = 0;
    p.needsOutputDevice = false;
    p.rulesVersion = kVantorelRulesVersion;
    p.soundResources = {101, 102, 103};

    ScorePolicy& s = p.scores;
    s.defaultName = QStringLiteral("vantorel");
    s.fillName = QStringLiteral("mr X");
    s.caption = QStringLiteral(QT_TRANSLATE_NOOP("scores::FormTopTen", "Vantorel - Top10"));
    p.checksum = {.nameCodes = true, .serialDay = true, .salt = 3141};
    p.lists = {{QStringLiteral("vantorel"), QStringLiteral("Vantorel"), QStringLiteral("top10"), QString()}};

    LinkFormat& l = p.link;
    l.nameField = QStringLiteral("Name");
    l.scoreField = QStringLiteral("Score");
    l.startField = QStringLiteral("StartLevel");
    l.endField = QStringLiteral("EndLevel");
    l.dateField = QStringLiteral("Date");
    l.chkField = QStringLiteral("ChkSum");
    l.date = LinkDate::Iso;
    l.uploadOrder = {LinkPart::Records, LinkPart::Address, LinkPart::CacheBreaker};

    p.serverHint = QT_TRANSLATE_NOOP("web::ScoreServer",
                                     "With the game closed, set the WebServer key in the [Options] section "
                                     "of %1 to a web address.");
    p.serverHintTakesFile = true;
    p.introduction = QT_TRANSLATE_NOOP(
        "dialogs::FormInstructions",
        "Vantorel is a kind of real-time puzzle. You have to keep a pit free of blocks by moving and "
        "rotating small pieces while they sink from the top to the ground, one after another. Some blocks "
        "are partly tranparent, they have to be combined with other transparent sections. Each time a "
        "complete row is filled, it vanishes and all blocks above fall down. Your game is over when the pit "
        "is too full for the next piece. The game becomes a bit faster each time a certain amount of rows "
        "(15) has been erased. ");
    p.scoringLines = {QT_TRANSLATE_NOOP("dialogs::FormInstructions", "1 point per row you sink a block"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "100 points for one erased row"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "300 points for two erased rows"),
                      QT_TRANSLATE_NOOP("dialogs::FormInstructions", "700 points for three erased rows")};
    p.webHelp = false;
    p.fixedVersion = QStringLiteral("1.02");
    p.siteIsLink = false;
    return p;
}

}  // namespace

const ProgramProfile& Profile(Program program) {
    static const std::array<ProgramProfile, 3> profiles = {Zephlon(), Quadrelle(), Vantorel()};
    const auto index = static_cast<size_t>(program);
    return profiles.at(index < profiles.size() ? index : 0);
}

const ScorePolicy& ScorePolicy::For(Program program) {
    return Profile(program).scores;
}

QString ProgramName(Program program) {
    return Profile(program).name;
}

}  // namespace frame
