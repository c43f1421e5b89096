// The help viewer as a screen reader reads it: the document as read-only text with a caret,
// links said as Tab reaches them, the viewer a window with its title.
#pragma once

#include "help_layout.h"

namespace gridora {

/// The viewer's browser: a link reached with Tab is said, as a screen reader would not.
class HelpViewerBrowser : public HelpBrowser {
  public:
    using HelpBrowser::HelpBrowser;

  protected:
    bool focusNextPrevChild(bool next) override;
};

/// Makes the accessible interfaces of the help viewer and its browser; called once, before
/// the viewer is made.
void InstallHelpAccessibility();

} // namespace gridora
