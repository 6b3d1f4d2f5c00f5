// The panel services as the module sees them: fixed metrics, placement, value cells and
// refusals.
#include <cstring>
#include <string>

#include "test_panel_fixture.h"

namespace {

using paneltest::descriptor;
using paneltest::getInteger;
using paneltest::setInteger;

// Drives the panel table the way a module does and checks what comes back: sizes and positions of
// new controls, tag reads and writes, value conversion, focus and refused creation. Each test
// makes its own panels through the fixture and adds controls in a set order, because a control's y
// depends on those placed before it. Tag calls answer 1 when accepted and 0 when refused, and the
// tests check for both.
struct MetricsCase {
  const char* type;
  ControlDescriptor desc;
  const char* label;
  int32_t hotWidth, hotHeight, height, labelWidth;
};

class PanelServicesTest : public paneltest::PanelTest {};

TEST_F(PanelServicesTest, EveryTypeHasTheFixedMetricsAndStacksUnderThePreviousControl) {
  // Label widths come to 8 pixels a character plus 8, so "Cut" gives 3 * 8 + 8 = 32 and an empty
  // label gives 0. The full height is the hot height plus 4 in each row, as in 520 and 524. The
  // file control's 512 is its 64 characters at 8 pixels each.
  const MetricsCase cases[] = {
      {"CanvasControl", descriptor(DescriptorSized, 616, 520), "", 616, 520, 524, 0},
      {"ButtonControl", descriptor(DescriptorSized, 102, 0), "Cut", 102, 20, 24, 32},
      {"BoolButtonControl", descriptor(DescriptorSized, 51, 0), "One", 51, 20, 24, 32},
      {"VSlideControl", descriptor(DescriptorSlider, 490, 0, 65), "", 16, 490, 494, 0},
      {"HSlideControl", descriptor(DescriptorSlider, 400, 0, 70), "Frames", 400, 16, 20, 56},
      {"FileControl", descriptor(DescriptorText, 64), "Save Scene File", 512, 20, 24, 128},
      {"NumControl", descriptor(DescriptorInteger), "Key", 80, 20, 24, 32},
      {"FloatControl", descriptor(DescriptorFloat), "X Position", 100, 20, 24, 88},
      {"BoolControl", descriptor(DescriptorBool), "Linear", 20, 20, 24, 56},
  };
  HostPanel* panel = makePanel("Metrics");
  // Runs along with the loop as the sum of the heights so far: 10, then 10 + 524 = 534, then 558,
  // 582 and 1076.
  int32_t expectedY = 10;
  for (const MetricsCase& c : cases) {
    SCOPED_TRACE(c.type);
    HostControl* control = add(panel, c.type, c.desc, c.label);
    // Stops the test on null, because the reads below call through the control.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(getInteger(control, ControlX), 10);
    EXPECT_EQ(getInteger(control, ControlY), expectedY);
    EXPECT_EQ(getInteger(control, ControlHotWidth), c.hotWidth);
    EXPECT_EQ(getInteger(control, ControlHotHeight), c.hotHeight);
    EXPECT_EQ(getInteger(control, ControlHeight), c.height);
    EXPECT_EQ(getInteger(control, ControlLabelWidth), c.labelWidth);
    // The label stands to the left of the hot area, so "Cut" moves it to 10 + 32 = 42.
    EXPECT_EQ(getInteger(control, ControlHotX), 10 + c.labelWidth);
    EXPECT_EQ(getInteger(control, ControlHotY), expectedY);
    EXPECT_EQ(getInteger(control, ControlPanel), reinterpret_cast<intptr_t>(panel));
    expectedY += c.height;
  }
  // The widest: the file control, hot x 138 + 512 + 10.
  EXPECT_EQ(panelSize(panel, PanelWidth), 660);
  // Bare text is 10 characters * 8 = 80, without the extra 8 that a control's label gets.
  EXPECT_EQ(services->drawing->textWidth(panel, "Frame : 10"), 80);
}

TEST_F(PanelServicesTest, PanelSizesAreNaturalUntilSetAndFollowMovedControls) {
  HostPanel* panel = makePanel("Sizes");
  HostControl* canvas = add(panel, "CanvasControl", descriptor(DescriptorSized, 616, 520), "");
  // The margin of 10 counts on both sides: 10 + 616 + 10.
  EXPECT_EQ(panelSize(panel, PanelWidth), 636);
  EXPECT_EQ(panelSize(panel, PanelHeight), 544);  // 10 + 524 + 10
  ASSERT_EQ(setInteger(canvas, ControlX, 20), 1);
  // The canvas has no label, so its hot x equals its x. The natural width is worked out again from
  // the new place: 20 + 616 + 10 = 646.
  EXPECT_EQ(getInteger(canvas, ControlHotX), 20);
  EXPECT_EQ(panelSize(panel, PanelWidth), 646);
  // A control placed after a move stands under the moved one's y.
  ASSERT_EQ(setInteger(canvas, ControlY, 30), 1);
  HostControl* next = add(panel, "NumControl", descriptor(DescriptorInteger), "");
  // The moved canvas at y 30 plus its height of 524.
  EXPECT_EQ(getInteger(next, ControlY), 554);

  // Size tags are passed by address. Setting the height fixes only the height: the width below is
  // still the natural 646.
  int32_t height = 700;
  ASSERT_EQ(services->setPanelTag(panel, PanelHeight, &height), 1);
  EXPECT_EQ(panelSize(panel, PanelHeight), 700);
  EXPECT_EQ(panelSize(panel, PanelWidth), 646);

  HostPanel* small = makePanel("Small");
  add(small, "BoolControl", descriptor(DescriptorBool), "");
  // The control alone would need 10 + 20 + 10 = 40, so 200 is the least natural width.
  EXPECT_EQ(panelSize(small, PanelWidth), 200);
}

TEST_F(PanelServicesTest, ValueCellsCarryEachKindAndConvertBetweenNumbers) {
  HostPanel* panel = makePanel("Values");
  HostControl* file = add(panel, "FileControl", descriptor(DescriptorText, 64), "Path");
  HostControl* number = add(panel, "NumControl", descriptor(DescriptorInteger), "N");
  HostControl* real = add(panel, "FloatControl", descriptor(DescriptorFloat), "F");

  char path[] = "C:\\scenes\\walk.lws";
  ValueCell text{};
  text.text = TextValue{ValueKindText, path, static_cast<int32_t>(sizeof path)};
  ASSERT_EQ(file->setControlTag(file, ControlValue, &text), 1);
  char small[6] = "xxxxx";
  // The same cell now describes the receiving buffer. Its capacity of 6 leaves room for five
  // characters and the terminator.
  text.text = TextValue{ValueKindText, small, static_cast<int32_t>(sizeof small)};
  ASSERT_EQ(file->getControlTag(file, ControlValue, &text), 1);
  EXPECT_STREQ(small, "C:\\sc");  // cut to the buffer's capacity, terminated
  // An unterminated buffer is read no further than its stated length.
  char unterminated[4] = {'a', 'b', 'c', 'd'};
  text.text = TextValue{ValueKindText, unterminated, 4};
  ASSERT_EQ(file->setControlTag(file, ControlValue, &text), 1);
  char back[16] = {};
  text.text = TextValue{ValueKindText, back, 16};
  ASSERT_EQ(file->getControlTag(file, ControlValue, &text), 1);
  EXPECT_STREQ(back, "abcd");
  ValueCell integer{};
  integer.integer.kind = ValueKindInteger;
  // Text is not converted to a number: the read is refused.
  EXPECT_EQ(file->getControlTag(file, ControlValue, &integer), 0);

  ASSERT_EQ(setInteger(number, ControlValue, -42), 1);
  EXPECT_EQ(getInteger(number, ControlValue), -42);

  ValueCell floating{};
  floating.number = FloatValue{ValueKindFloat, 0, 2.75};
  ASSERT_EQ(real->setControlTag(real, ControlValue, &floating), 1);
  EXPECT_EQ(getInteger(real, ControlValue), 2);  // an integer cell gets the truncated value
  // Cleared first, so that the 2.75 checked below must come from the host and not from the earlier
  // write.
  floating.number.value = 0;
  ASSERT_EQ(real->getControlTag(real, ControlValue, &floating), 1);
  EXPECT_EQ(floating.number.value, 2.75);
  // The cell still has the float kind, so the integer control's -42 is converted on the way out.
  ASSERT_EQ(number->getControlTag(number, ControlValue, &floating), 1);
  EXPECT_EQ(floating.number.value, -42.0);
}

TEST_F(PanelServicesTest, SlidersKeepTheirRangeAndTheModuleSetsValuesUnclamped) {
  HostPanel* panel = makePanel("Slider");
  HostControl* slider = add(panel, "HSlideControl", descriptor(DescriptorSlider, 400, 5, 70), "");
  EXPECT_EQ(getInteger(slider, ControlValue), 5);  // starts at its minimum
  EXPECT_EQ(getInteger(slider, ControlRangeMax), 70);
  ASSERT_EQ(setInteger(slider, ControlRangeMax, 120), 1);
  EXPECT_EQ(getInteger(slider, ControlRangeMax), 120);
  ASSERT_EQ(setInteger(slider, ControlValue, 500), 1);
  // The value stays at 500 although the range now ends at 120.
  EXPECT_EQ(getInteger(slider, ControlValue), 500);

  HostControl* number = add(panel, "NumControl", descriptor(DescriptorInteger), "");
  // A control without a range still answers the read, with 0, but refuses the write.
  EXPECT_EQ(getInteger(number, ControlRangeMax), 0);
  EXPECT_EQ(setInteger(number, ControlRangeMax, 9), 0);
}

// A dialog gives its first field the focus by setting the tag with the value 0.
TEST_F(PanelServicesTest, SettingTheFocusTagGivesThatControlAloneTheFocus) {
  HostPanel* panel = makePanel("Focus");
  HostControl* first = add(panel, "NumControl", descriptor(DescriptorInteger), "Low");
  HostControl* second = add(panel, "NumControl", descriptor(DescriptorInteger), "High");
  EXPECT_EQ(getInteger(first, ControlFocus), 0);
  ASSERT_EQ(setInteger(first, ControlFocus, 0), 1);
  // Reads 1 although 0 was written: the act of setting the tag gives the focus, and the value
  // passed is not what is kept.
  EXPECT_EQ(getInteger(first, ControlFocus), 1);
  ASSERT_EQ(setInteger(second, ControlFocus, 0), 1);
  // The first control was never told to give up the focus; setting the tag on the second took it
  // away.
  EXPECT_EQ(getInteger(first, ControlFocus), 0);
  EXPECT_EQ(getInteger(second, ControlFocus), 1);
}

TEST_F(PanelServicesTest, CallbacksUserDataAndPanelTagsRoundTrip) {
  HostPanel* panel = makePanel("Tags");
  HostControl* button = add(panel, "ButtonControl", descriptor(DescriptorSized, 102), "Go");
  // A lambda without captures converts to a plain function pointer, which the tag can carry as an
  // integer. Its body is empty because only the pointer is compared.
  const ControlCallback event = [](HostControl*, void*) {};
  int data = 0;
  ASSERT_EQ(setInteger(button, ControlEventCallback, reinterpret_cast<intptr_t>(event)), 1);
  ASSERT_EQ(setInteger(button, ControlUserData, reinterpret_cast<intptr_t>(&data)), 1);
  EXPECT_EQ(getInteger(button, ControlEventCallback), reinterpret_cast<intptr_t>(event));
  EXPECT_EQ(getInteger(button, ControlUserData), reinterpret_cast<intptr_t>(&data));
  // Sizes and the panel are the host's own.
  EXPECT_EQ(setInteger(button, ControlHotWidth, 5), 0);
  EXPECT_EQ(setInteger(button, ControlPanel, 0), 0);
  EXPECT_EQ(setInteger(button, ControlValue, 1), 0);  // a plain button holds no value
  // Reading is still accepted and gives 0, so the refused write left nothing behind.
  EXPECT_EQ(getInteger(button, ControlValue), 0);

  const PanelKeyFunction key = [](HostPanel*, void*, int32_t) {};
  // User data and callbacks are passed as the pointer itself, unlike PanelHeight, which takes the
  // address of a number.
  ASSERT_EQ(services->setPanelTag(panel, PanelUserData, &data), 1);
  ASSERT_EQ(services->setPanelTag(panel, PanelKeyCallback, reinterpret_cast<void*>(key)), 1);
  ASSERT_EQ(services->setPanelTag(panel, PanelRaise, nullptr), 1);
  // The variable must fit the tag that is read: a whole pointer here, an int32_t for the sizes.
  void* back = nullptr;
  ASSERT_EQ(services->getPanelTag(panel, PanelUserData, &back), 1);
  EXPECT_EQ(back, &data);
  ASSERT_EQ(services->getPanelTag(panel, PanelKeyCallback, &back), 1);
  EXPECT_EQ(back, reinterpret_cast<void*>(key));
  EXPECT_EQ(services->setPanelTag(panel, 99, nullptr), 0);
}

TEST_F(PanelServicesTest, UnknownTypesAndRefusedTitlesOrLabelsGiveNull) {
  // Faults have to be planned before the calls they refuse. They are matched by title or label, so
  // the panel titled "Paste" is still made.
  host::faultPlan().panelTitles.insert("Shift Keys");
  host::faultPlan().controlLabels.insert("Paste Frame");
  EXPECT_EQ(makePanel("Shift Keys"), nullptr);
  HostPanel* panel = makePanel("Paste");
  ASSERT_NE(panel, nullptr);
  // The descriptor and label are acceptable here, so the unknown type name alone causes the null.
  EXPECT_EQ(add(panel, "SliderControl", descriptor(DescriptorSlider, 10, 0, 1), "x"), nullptr);
  EXPECT_EQ(services->addControl(panel, nullptr, nullptr, "x"), nullptr);
  EXPECT_EQ(add(panel, "NumControl", descriptor(DescriptorInteger), "Paste Frame"), nullptr);
  // Refused and unknown controls take no place: the next one is still #1 at y 10.
  HostControl* control = services->addControl(panel, "NumControl", nullptr, nullptr);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(getInteger(control, ControlY), 10);
  // A null descriptor and a null label are both accepted for this type, and the missing label
  // takes no width.
  EXPECT_EQ(getInteger(control, ControlLabelWidth), 0);
}

}  // namespace
