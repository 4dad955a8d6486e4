/*
 * Passes its test's type to the panel, which calls ShowSelected on each button so that just the
 * chosen one is highlighted.
 */
#include "ab_testing/AbTestSelectionButton.h"

#include "ab_testing/AbTestPanelHandler.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"

void AbTestSelectionButton::OnSelection() { abTestPanelHandler->OnAbTestSelection(type); }

void AbTestSelectionButton::ShowSelected(bool selected) {
    selectionHighlighter->SetActive(selected);
    testName->color = selected ? kBlack : kWhite;
}
