#include "spoken_texts.h"

#include "announcer.h"
#include "board.h"
#include "layout.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>
#include <utility>

namespace gridora {

namespace {
// Sentences and cells follow each other as the language writes them; one pass of arg, so a
// name holding "%2" stays as typed.
QString Fold(const QStringList& parts, const QString& pattern) {
    QString text;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            text = text.isEmpty() ? part : pattern.arg(text, part);
        }
    }
    return text;
}

QString Sentences(const QStringList& sentences) {
    //: Two spoken sentences, one after the other
    return Fold(sentences, SpokenTexts::tr("%1 %2"));
}

QString Name(const std::string& name) {
    return OneLine(QString::fromStdString(name));
}

QString Turn(const Game& game) {
    return SpokenTexts::tr("Move for: %1.").arg(Name(game.Info().moveFor));
}

// A mark as a screen reader hears it placed.
QString MarkText(int cell, Picture p) {
    const QString text = p == Picture::Cross || p == Picture::RedCross
                             ? SpokenTexts::tr("Cross, row %1, column %2.")
                             : SpokenTexts::tr("Zero, row %1, column %2.");
    return text.arg(RowOf(cell)).arg(ColumnOf(cell));
}
} // namespace

QString SpokenTexts::CellName(int cell) {
    return tr("Row %1, column %2").arg(RowOf(cell)).arg(ColumnOf(cell));
}

QString SpokenTexts::Describe(Picture p) {
    switch (p) {
    case Picture::Cross:
        return tr("cross");
    case Picture::Zero:
        return tr("zero");
    case Picture::RedCross:
        return tr("cross, in the winning line");
    case Picture::RedZero:
        return tr("zero, in the winning line");
    case Picture::None:
        break;
    }
    return tr("empty");
}

QString SpokenTexts::MenuName(const QString& title) {
    static const QRegularExpression appended(QStringLiteral("\\s*\\(&[^&]\\)"));
    QString name = title;
    name.remove(appended);
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(u'&');
    name.replace(u'\x01', u'&');
    return name;
}

QString SpokenTexts::Refusal(const Game& game, int cell) {
    if (game.State.Active == 0) {
        return tr("The game is over.");
    }
    if (game.Board[static_cast<std::size_t>(cell)] != CellEmpty) {
        return tr("Row %1, column %2 is taken.").arg(RowOf(cell)).arg(ColumnOf(cell));
    }
    if (game.State.Mode == 0 && game.State.Turn != 0) {
        return tr("It is not your turn.");
    }
    return {};
}

QString SpokenTexts::Status(const Game& game) {
    const InfoTexts info = game.Info();
    QStringList said{tr("Crosses: %1.").arg(Name(info.crosses)),
                     tr("Zeroes: %1.").arg(Name(info.zeroes)),
                     game.State.Active != 0 ? Turn(game) : tr("The game is over.")};
    if (game.State.Mode == 0) {
        said << tr("Level: %1.").arg(Name(info.level));
    }
    return Sentences(said);
}

void SpokenTexts::Forget() {
    unplayed_ = nullptr;
    marks_.clear();
    line_.clear();
}

void SpokenTexts::PictureShown(int cell, Picture p) {
    if (p == Picture::Cross || p == Picture::Zero) {
        marks_ << MarkText(cell, p);
    } else if (p != Picture::None) {
        line_.push_back(cell);
    }
}

QString SpokenTexts::TakeMarksForMessage() {
    messageShown_ = true;
    return Sentences(std::exchange(marks_, {}));
}

bool SpokenTexts::Refused(const Game& game, int cell) {
    const QString refusal = Refusal(game, cell);
    Announce(window_, refusal);
    return !refusal.isEmpty();
}

void SpokenTexts::Played(const Game& game) {
    Say({}, game);
}

void SpokenTexts::NewGame(const Game& game) {
    Say({tr("New game.")}, game);
}

SpokenTexts::~SpokenTexts() {
    if (observing_) {
        QAccessible::removeActivationObserver(this);
    }
}

void SpokenTexts::FirstShown(const Game& game) {
    // Nobody listening, nothing to do but wait: start-up stays as cheap as without a screen
    // reader. The toolkit's bridge to one is often connected only after the first frame.
    if (!AnnouncementsHeard()) {
        unplayed_ = &game;
        if (!observing_) {
            observing_ = true;
            QAccessible::installActivationObserver(this);
        }
        return;
    }
    held_ = Sentences({held_, tr("New game."), Sentences(std::exchange(marks_, {})), Turn(game)});
}

void SpokenTexts::accessibilityActiveChanged(bool active) {
    if (active && unplayed_ != nullptr) {
        FirstShown(*std::exchange(unplayed_, nullptr));
        QCoreApplication::postEvent(&window_, new QEvent(SpeakEvent), Qt::LowEventPriority);
    }
}

void SpokenTexts::StatusKey(const Game& game) {
    Announce(window_, Status(game));
}

void SpokenTexts::HelpMenuShown() {
    Announce(window_, tr("Help menu"));
}

void SpokenTexts::WindowActivated() {
    // Said once the focus is back and read, not over it.
    if (!held_.isEmpty()) {
        QCoreApplication::postEvent(&window_, new QEvent(SpeakEvent));
    }
}

void SpokenTexts::SayHeld() {
    if (QApplication::activeModalWidget() == nullptr && !held_.isEmpty()) {
        Announce(window_, std::exchange(held_, QString()));
    }
}

void SpokenTexts::Say(QStringList said, const Game& game) {
    unplayed_ = nullptr;
    said << std::exchange(marks_, {});
    if (game.State.Active != 0) {
        said << Turn(game);
    } else if (!line_.empty()) {
        QStringList cells;
        for (int cell : line_) {
            cells << tr("row %1, column %2").arg(RowOf(cell)).arg(ColumnOf(cell));
        }
        //: Two cells of the winning line, one after the other
        const QString between = tr("%1; %2");
        said << tr("Winning line: %1.").arg(Fold(cells, between));
    }
    line_.clear();
    const QString text = Sentences(said);
    // A message just closed, or a dialog still up: the window's return is read first.
    if (std::exchange(messageShown_, false) || QApplication::activeModalWidget() != nullptr) {
        held_ = Sentences({held_, text});
        // Back already: said once the return is read.
        if (window_.isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
            QCoreApplication::postEvent(&window_, new QEvent(SpeakEvent), Qt::LowEventPriority);
        }
        return;
    }
    Announce(window_, Sentences({std::exchange(held_, QString()), text}));
}

} // namespace gridora
