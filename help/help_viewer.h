// The help viewer: one window beside the game, showing the help file at a topic. The help file
// is an HTML document whose topics start at anchors named "context-N", N being the topic's
// context number; the first topic is the contents.
#pragma once

#include "help_file.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QTextBrowser;

namespace gridora {

inline constexpr int HELP_CONTEXT = 1;
inline constexpr int HELP_CONTENTS = 3;

/// Opens the help file at the topic with the given context number.
void HelpContext(int context);
/// Carries out a help command; HELP_CONTENTS opens the contents and takes no data.
void HelpCommand(int command, int data);

/// The one help window, reused for every help call.
class HelpViewer : public QWidget {
  public:
    static HelpViewer& Instance();

    /// Loads the help file if needed and shows the topic; 0 shows the contents.
    void ShowTopic(int context);

    /// The file shown, or empty when it was not found.
    QString LoadedPath() const { return loadedPath_; }
    /// Why the viewer shows a message instead of the help file; None while it shows the file.
    HelpFileProblem Problem() const { return problem_; }
    /// Whether a help file is still being laid out off the window's thread; the topic is
    /// shown when it is done.
    bool Loading() const { return search_ != nullptr; }
    int CurrentContext() const { return currentContext_; }
    QTextBrowser* Browser() const { return browser_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    struct Search;
    enum class Outcome { Shown, Message, Pending };

    HelpViewer();
    ~HelpViewer() override;
    Outcome Load();
    Outcome Continue();
    /// What the check says of a document that is not shipped: None or TooComplex as judged,
    /// Unchecked (and why) when it could not be checked; nothing yet when the check has been
    /// started, and the search goes on when it answers.
    std::optional<HelpFileProblem> Judge(const QByteArray& bytes, QString& reason);
    void ShowCurrentTopic();
    /// Puts the caret at the named anchor and scrolls it into view.
    void GoToAnchor(const QString& name);

    QTextBrowser* browser_;
    QString loadedPath_;
    QString loadedName_;
    HelpFileProblem problem_ = HelpFileProblem::None;
    int currentContext_ = -1;
    std::unique_ptr<Search> search_; // the help files still to try while one is laid out
};

} // namespace gridora
