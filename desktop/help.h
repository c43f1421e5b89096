// The application's help file and the viewer that shows it. The help file is an HTML
// document whose topics start at anchors named "context-N", N being the topic's context
// number; the first topic is the contents.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QFont;
class QTextBrowser;

namespace gridora {

inline constexpr int HELP_CONTEXT = 1;
inline constexpr int HELP_CONTENTS = 3;

/// Sets the name of the application's help file (a bare file name).
void SetHelpFile(const QString& name);
QString HelpFile();

/// Why a help file cannot be shown; None when it can.
enum class HelpFileProblem { None, NotFound, NotRegular, Unreadable, TooLarge, TooComplex };

/// A help file holds at most this many bytes; the shipped one holds about 6 KiB.
inline constexpr qint64 MaxHelpFileSize = qint64{32} * 1024;

struct HelpFileRead {
    HelpFileProblem problem = HelpFileProblem::None;
    QByteArray bytes;
    int error = 0; // errno when the file could not be read
};

/// Reads the file at path if it is a regular file of at most MaxHelpFileSize bytes. Never
/// blocks on a FIFO or a device and never reads more than the limit plus one byte.
HelpFileRead ReadHelpFile(const QString& path);

/// Whether a help document stays cheap to lay out: bounded nesting, tables within tables,
/// unbreakable runs of text and an estimate of the layout's work. The toolkit's layout time
/// explodes beyond them (nested tables grow exponentially, long unbreakable words
/// quadratically).
bool HelpWithinBounds(const QString& html);

/// The processor time the help viewer allows for parsing and laying out a help document that
/// is not one of the shipped ones, in milliseconds: the viewer then shows it within about
/// 100 ms of the window's time. The sanitizer build runs several times slower and allows more.
inline constexpr int HelpLayoutBudgetMs =
#if defined(__SANITIZE_ADDRESS__)
    375;
#else
    75;
#endif

/// Whether bytes are one of the help files the program ships, which are known to be laid out
/// in a few milliseconds.
bool IsShippedHelp(const QByteArray& bytes);

/// The program that lays a help document out in a process of its own; empty when it is not
/// installed.
QString HelpCheckProgram();

/// Shows the document in a browser of the given size, style and font, in a process of its
/// own, so that no document can hold up the window; calls done on the window's thread with
/// whether that finished within HelpLayoutBudgetMs of processor time and to a size a window
/// can scroll through. Never calls done before returning.
void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(bool fits)> done);

/// Folders searched for the help file, in order: beside the executable, ../share/gridora
/// beside it, then the data folder of the configured install prefix.
QStringList HelpSearchPath();

/// The help files to look for, in order: name with the language and then its base language
/// before the extension ("gridora.pt_BR.hlp", "gridora.pt.hlp"), then name itself.
QStringList LocalisedHelpFiles(const QString& name, const QString& language);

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

  private:
    struct Search;
    enum class Outcome { Shown, Message, Pending };

    HelpViewer();
    ~HelpViewer() override;
    Outcome Load();
    Outcome Continue();
    void ShowCurrentTopic();
    /// Puts the window beside the main window, inside the available area of its screen.
    void PlaceBesideMainWindow();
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
