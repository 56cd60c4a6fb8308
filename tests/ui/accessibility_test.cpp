// What assistive technology reads from the conversion dialog, asked of
// Qt's accessibility interfaces: the edits are named by the labels before
// them, the directions are radio buttons labelled by their group box, Go
// is the default button. The same tree read through the AT-SPI bus is
// tests/accessibility/.
#include "res/resource.h"
#include "tests/ui/app_harness.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"
#include "platform/window/window_styles.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Callers check the result before using it, through ASSERT or by comparing against the expected
// text.
QAccessibleInterface* InterfaceOf(CWnd& dialog, int id) { return QAccessible::queryAccessibleInterface(ControlWidget(dialog, id)); }

bool Related(QAccessibleInterface* from, QAccessibleInterface* to, QAccessible::Relation relation)
{
    // A match needs the exact relation kind, not merely one that contains it.
    for (const auto& [other, kind] : from->relations(relation))
        if (other == to && kind == relation)
            return true;
    return false;
}

TEST(Accessibility, EachEditIsNamedAndLabelledByTheTextBeforeIt)
{
    RunApplication([](CConversionDialog& dialog) {
        // Each edit paired with the label control placed before it.
        const std::pair<int, int> edits[] = { { IDC_INPUT_FILE, IDC_INPUT_LABEL }, { IDC_OUTPUT_FILE, IDC_OUTPUT_LABEL },
            { IDC_ORIGINAL_FILE, IDC_ORIGINAL_LABEL } };
        for (auto [edit, label] : edits) {
            QAccessibleInterface* field = InterfaceOf(dialog, edit);
            QAccessibleInterface* text = InterfaceOf(dialog, label);
            // An ASSERT returns from the lambda, so a failure here skips the remaining pairs.
            ASSERT_TRUE(field && text) << edit;
            EXPECT_EQ(field->role(), QAccessible::EditableText) << edit;
            EXPECT_EQ(field->text(QAccessible::Name), Control<QLabel>(dialog, label)->text()) << edit;
            EXPECT_TRUE(Related(field, text, QAccessible::Label)) << edit;
            EXPECT_TRUE(Related(text, field, QAccessible::Labelled)) << edit;
        }
    });
}

TEST(Accessibility, TheDirectionsAreRadioButtonsLabelledByTheirGroup)
{
    RunApplication([](CConversionDialog& dialog) {
        QAccessibleInterface* group = InterfaceOf(dialog, IDC_CONVERSION_TYPE);
        ASSERT_NE(group, nullptr);
        // The group box reports itself as a grouping, named by its title.
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), "Select Conversion Type");

        const std::pair<int, const char*> directions[] = { { IDC_LIBRARY_TO_BITMAP, "Convert Glyphboard ICO file to BMP" },
            { IDC_BITMAP_TO_LIBRARY, "Convert BMP file to Glyphboard ICO" } };
        for (auto [id, name] : directions) {
            QAccessibleInterface* radio = InterfaceOf(dialog, id);
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton) << id;
            EXPECT_EQ(radio->text(QAccessible::Name), name);
            EXPECT_TRUE(radio->state().checkable) << id;
            // Only the library-to-bitmap direction starts checked.
            EXPECT_EQ(radio->state().checked, id == IDC_LIBRARY_TO_BITMAP) << id;
            EXPECT_TRUE(Related(radio, group, QAccessible::Label)) << id;
            EXPECT_TRUE(Related(group, radio, QAccessible::Labelled)) << id;
        }
        // The group labels only its radio buttons, not the other controls.
        EXPECT_FALSE(Related(InterfaceOf(dialog, IDC_INPUT_FILE), group, QAccessible::Label));
        EXPECT_TRUE(InterfaceOf(dialog, IDOK)->state().defaultButton);
        EXPECT_FALSE(InterfaceOf(dialog, IDCANCEL)->state().defaultButton);
    });
}

TEST(Accessibility, PressingARadioButtonIsAClickTheDialogHears)
{
    RunApplication([](CConversionDialog& dialog) {
        QAccessibleInterface* radio = InterfaceOf(dialog, IDC_BITMAP_TO_LIBRARY);
        ASSERT_TRUE(radio && radio->actionInterface());
        // The accessible press goes through the dialog's own click handling: the conversion type
        // becomes 1 and the original-file edit is enabled.
        radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(dialog.m_nConvType, 1);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_ORIGINAL_FILE)->IsWindowEnabled());
        EXPECT_TRUE(radio->state().checked);
        // Pressing one radio button unchecks the other.
        EXPECT_FALSE(InterfaceOf(dialog, IDC_LIBRARY_TO_BITMAP)->state().checked);
    });
}

// A label's '&' would become a mnemonic underline if the label were made
// the edit's buddy: it names the edit and is drawn as before.
TEST(Accessibility, ALabelWithAnAmpersandNamesTheEditAndKeepsItsText)
{
    LayerResources resources;
    DialogTemplate dialogTemplate = TestDialogTemplate();
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The label goes in just before the second edit, so it becomes the control that precedes that
    // edit.
    auto edit = std::find_if(dialogTemplate.controls.begin(), dialogTemplate.controls.end(), [](const ControlTemplate& c) { return c.id == kSecondEdit; });
    dialogTemplate.controls.insert(edit, { 2100, ControlClass::Static, "Fish && &Chips", 10, 60, 60, 8, kChild });
    resources.resources.SetDialog(kTestDialogId, dialogTemplate);
    TestDialog dialog;
    RunDialog(dialog, [&] {
        // The accessible name turns "&&" into one "&" and drops the mnemonic marker, while the
        // label below keeps its raw text.
        EXPECT_EQ(InterfaceOf(dialog, kSecondEdit)->text(QAccessible::Name), "Fish & Chips");
        auto* label = Control<QLabel>(dialog, 2100);
        EXPECT_EQ(label->text(), "Fish && &Chips");
        EXPECT_EQ(label->buddy(), nullptr);
        // An edit after another control than a static text has no name.
        EXPECT_EQ(InterfaceOf(dialog, kFirstEdit)->text(QAccessible::Name), "");
    });
}

} // namespace
