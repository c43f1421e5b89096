// The help viewer as a screen reader reads it: the document as read-only text with a caret,
// links said as Tab reaches them, the viewer a window with its title.
#pragma once

#include "help_layout.h"

namespace gridora {

/// The viewer's browser: Up and Down move the caret from line to line as laid out, in reading
/// order (through a table row by row, and within a row cell by cell in the writing direction),
/// Ctrl+Up and Ctrl+Down from paragraph to paragraph, and Ctrl+Left and Ctrl+Right word by word
/// without a stop at a paragraph's end; Tab and Shift+Tab go to the next and previous link from
/// the caret and say it, as a screen reader would not.
class HelpViewerBrowser : public HelpBrowser {
  public:
    using HelpBrowser::HelpBrowser;

    /// Whether the selection is the link Tab or Shift+Tab went to, which is said as it is
    /// reached, and not said again as a selection.
    bool OnLinkReached() const;

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int linkStart_ = -1;
    int linkEnd_ = -1;
};

/// Makes the accessible interface of the viewer's browser; called once, before the viewer is
/// made.
void InstallHelpBrowserAccessibility();

} // namespace gridora
