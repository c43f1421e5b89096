// Laying a help document out in a process of its own, and the one browser that both the viewer
// and that process show it in, so that both lay out the same document the same way.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTextBrowser>
#include <functional>

class QFont;

namespace gridora {

/// The processor time the help viewer allows for parsing and laying out a help document that
/// is not one of the shipped ones, in milliseconds: the viewer then shows it within about
/// 100 ms of the window's time. The sanitizer build runs several times slower and allows more.
inline constexpr int HelpLayoutBudgetMs =
#if defined(__SANITIZE_ADDRESS__)
    375;
#else
    75;
#endif

/// The checker's exit code when the document took more than its budget of processor time or
/// memory.
inline constexpr int HelpCheckOverBudget = 3;

/// A browser for a help document: links are reported, never followed, and nothing is read
/// but the document itself. A picture, style sheet or background it names comes from the
/// program's own resources (":/..." or "qrc:/...") or is not there: a picture then shows as
/// the toolkit's sign for a missing one.
class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

/// Shows a help document in the browser. Every picture that is not one of the program's own
/// resources is renamed to one that is not there, so that nothing outside is looked for.
void SetHelpDocument(QTextBrowser& browser, const QString& html);

/// The program that lays a help document out in a process of its own; empty when it is not
/// installed.
QString HelpCheckProgram();

/// What the layout check found: the document fits or is too complex to show, or the check
/// could not be made, and why.
enum class HelpCheckResult {
    Fits,
    TooComplex,
    CheckerMissing, // not installed, or not a program that can be run
    NoResources,    // it could not be started: no process or descriptor to be had
    CheckerEnded,   // it ended without an answer: killed, or failed
    NoAnswer,       // it did not answer in time: stopped, or stuck
};

struct HelpCheckVerdict {
    HelpCheckResult result = HelpCheckResult::Fits;
    QString detail; // what the system said, for the ones that could not be made
    /// Whether the document was judged, rather than the check failing; only a judgement holds
    /// for the next time.
    bool Judged() const {
        return result == HelpCheckResult::Fits || result == HelpCheckResult::TooComplex;
    }
};

/// Why a check could not be made, as a sentence for the viewer's message.
QString HelpCheckFailure(const HelpCheckVerdict& verdict);

/// The file descriptors a check takes from the game while it starts the checker (its pipes,
/// its error output and the handle on the process), with two to spare for the window system,
/// which the X connection cannot do without.
inline constexpr int HelpCheckDescriptors = 10;

/// How long a check may take in all, whatever the machine's load: a checker stopped or stuck
/// is ended then.
inline constexpr int HelpCheckDeadlineMs = HelpLayoutBudgetMs > 75 ? 10'000 : 5'000;

/// Shows the document in a browser of the given size, style and font, in a process of its
/// own, so that no document can hold up the window; calls done on the window's thread with
/// whether that finished within HelpLayoutBudgetMs of processor time and to a size a window
/// can scroll through, or why that could not be told. Never calls done before returning. The
/// process ends with the game at the latest.
void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(const HelpCheckVerdict&)> done);

} // namespace gridora
