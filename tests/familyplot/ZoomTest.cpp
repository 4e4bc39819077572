// familyplot's window under the mouse: the replayed picture (the green first family with
// its axes, then a blue one) against the same fields typed by hand.
#include "programs/familyplot/FamilyplotPanel.h"

#include "common/FieldReaders.h"
#include "tests/support/ZoomReplay.h"
#include "ui/Fields.h"

namespace {

TEST(FamilyplotZoom, TheReplayIsThePictureOfTheSameFieldsTypedByHand)
{
    const QStringList texts = expectZoomedIsTyped<TControl_Panel>(
        {"--click", "Button1", "--set", "EditFunction=k*x*x-5", "--set", "EditC2=2", "--click", "Button1"},
        {"--wheel", "200,300,2", "--drag", "60,50,420,480", "--drag", "300,300,280,340,right"},
        [](const std::string& text) { return parseDouble(text, localeSeparator()); }, localeSeparator());
    EXPECT_NE(texts, QStringList({"-10", "10", "-15", "10"}));
}

}  // namespace
