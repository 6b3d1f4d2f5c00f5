// What the host records while draw callbacks run, and the files made from it: dump, controls
// and snapshot.
#include <string>

#include "script/script_session.h"
#include "test_panel_fixture.h"

namespace {

using paneltest::descriptor;
using paneltest::getInteger;
using paneltest::readFile;
using paneltest::setInteger;
using paneltest::tempPath;

// Lets scripts drive panels whose callbacks draw, then compares the files that the scripts had
// written. Callbacks reach the Scene through the user data of their control or panel and draw
// through its services, so it must be filled in before the panel opens. Each run opens the panel
// with a script in force, and the file is read afterwards. The redraw count is part of the drawn
// text, which tells two pictures of the same canvas apart.
struct Scene {
  PanelServices* services = nullptr;
  HostControl* canvas = nullptr;
  HostControl* slider = nullptr;
  int redraws = 0;
};

HostPanel* panelOf(HostControl* control) {
  // Drawing calls need a panel but a control callback is handed only its control, so the panel is
  // taken from the tag and cast back from an integer.
  return reinterpret_cast<HostPanel*>(getInteger(control, ControlPanel));
}

// Every drawing function once, then the slider redrawn and the canvas asked to redraw itself.
void drawCanvas(HostControl* control, void* data) {
  auto* scene = static_cast<Scene*>(data);
  HostPanel* panel = panelOf(control);
  const DrawFunctions* draw = scene->services->drawing;
  draw->drawPoint(panel, PaletteInk, 1, 2);
  draw->drawLine(panel, PaletteRuler, 3, 4, 5, -6);
  draw->drawBox(panel, PaletteEmpty, 7, 8, 9, 10);
  draw->drawRGBBox(panel, 63, 126, 252, 11, 12, 13, 14);
  // The count is 0 when the panel first opens and 1 after the button press, giving "draw 0" and
  // "draw 1".
  const std::string label = "draw " + std::to_string(scene->redraws);
  draw->drawText(panel, label.c_str(), PaletteAccent, 15, 16);
  // Quotes, markup characters and a byte above 127 in one text test both the backslashes of the
  // dump and the entities of the SVG.
  draw->drawText(panel, "a \"<&>\" \xff", PaletteDark, 17, 18);
  // Recorded as "control 2 3" in the dump: the control's number, then the draw mode.
  scene->slider->drawControl(scene->slider, DrawModeRedraw);
  // Within its own draw callback this must only be recorded. If it ran the callback again, the two
  // would call each other without end.
  control->drawControl(control, DrawModeRedraw);
}

void redrawCanvas(HostControl*, void* data) {
  auto* scene = static_cast<Scene*>(data);
  // Raised before the redraw, so that the callback already draws the new number.
  ++scene->redraws;
  scene->canvas->drawControl(scene->canvas, DrawModeRedraw);
}

void drawPanel(HostPanel* panel, void* data) {
  static_cast<Scene*>(data)->services->drawing->drawBox(panel, PaletteDark, 0, 0, 5, 5);
}

class PictureTest : public paneltest::PanelTest {
 protected:
  Scene scene;
  HostControl* redrawButton = nullptr;

  // Canvas #1 with a draw callback, slider #2, button #3 that redraws the canvas.
  HostPanel* makeSheet() {
    // Needed before the panel opens, because drawCanvas reaches the drawing functions through it.
    scene.services = services;
    HostPanel* panel = makePanel("Sheet <1>");
    scene.canvas = add(panel, "CanvasControl", descriptor(DescriptorSized, 300, 100), "");
    scene.slider = add(panel, "VSlideControl", descriptor(DescriptorSlider, 90, 0, 4), "Rows");
    redrawButton = add(panel, "ButtonControl", descriptor(DescriptorSized, 102), "Redraw");
    setInteger(scene.canvas, ControlX, 20);
    setInteger(scene.canvas, ControlDrawCallback, reinterpret_cast<intptr_t>(drawCanvas));
    setInteger(scene.canvas, ControlUserData, reinterpret_cast<intptr_t>(&scene));
    setInteger(redrawButton, ControlEventCallback, reinterpret_cast<intptr_t>(redrawCanvas));
    setInteger(redrawButton, ControlUserData, reinterpret_cast<intptr_t>(&scene));
    return panel;
  }

  void run(HostPanel* panel, const std::string& script) {
    // The session must exist before openPanel and last until it returns. A non-empty script has to
    // end with a newline, or the added ok would run into its last command.
    host::ScriptSession session(script + "ok\n");
    EXPECT_EQ(services->openPanel(panel, KL_OPEN_MAIN), 1) << script;
    EXPECT_FALSE(session.failed());
  }
};

TEST_F(PictureTest, DumpHoldsTheLastCompletePictureOfTheCanvasOneCallALine) {
  HostPanel* panel = makeSheet();
  const std::string first = tempPath("first.dump");
  const std::string second = tempPath("second.dump");
  // The first dump is taken before the press and the second after it, all within one opening of
  // the panel.
  run(panel, "dump " + first + "\npress Redraw\ndump " + second + "\n");
  // The fields do not follow the order of the arguments everywhere: the text line puts colour and
  // place before the string, so the label drawn in PaletteAccent at 15, 16 becomes text 4105 15 16
  // "draw 0".
  const std::string expected =
      "point 4100 1 2\n"
      "line 4107 3 4 5 -6\n"
      "box 4098 7 8 9 10\n"
      "rgbbox 63 126 252 11 12 13 14\n"
      "text 4105 15 16 \"draw 0\"\n"
      "text 4106 17 18 \"a \\\"<&>\\\" \xff\"\n"
      "control 2 3\n"
      "control 1 3\n";
  EXPECT_EQ(readFile(first), expected);
  std::string redrawn = expected;
  // Replaces the 6 characters of "draw 0". Nothing else may differ, which shows that a redraw
  // replaces the earlier picture and does not add to it.
  redrawn.replace(redrawn.find("draw 0"), 6, "draw 1");
  EXPECT_EQ(readFile(second), redrawn);

  // Drawing outside any draw callback is not part of a picture.
  services->drawing->drawPoint(panel, PaletteInk, 9, 9);
  // The count stays at 1 when the panel opens again, so the expected text is still "draw 1".
  run(panel, "dump " + second + "\n");
  EXPECT_EQ(readFile(second), redrawn);
}

TEST_F(PictureTest, WithoutACanvasTheDumpIsThePanelsOwnPictureAndEmptyWhenNoneWasRecorded) {
  const std::string path = tempPath("panel.dump");
  HostPanel* panel = makePanel("Own");
  add(panel, "NumControl", descriptor(DescriptorInteger), "N");
  run(panel, "dump " + path + "\n");
  EXPECT_EQ(readFile(path), "");

  services->setPanelTag(panel, PanelDrawCallback, reinterpret_cast<void*>(drawPanel));
  services->setPanelTag(panel, PanelUserData, &scene);
  // makeSheet is not used here, so services is filled in by hand before the run in which drawPanel
  // needs it.
  scene.services = services;
  run(panel, "dump " + path + "\n");
  EXPECT_EQ(readFile(path), "box 4106 0 0 5 5\n");

  // A canvas without a draw callback wins over the panel's picture: nothing to dump.
  add(panel, "CanvasControl", descriptor(DescriptorSized, 10, 10), "");
  // The mere presence of a canvas decides which picture is dumped, even though drawPanel is still
  // set.
  run(panel, "dump " + path + "\n");
  EXPECT_EQ(readFile(path), "");
}

TEST_F(PictureTest, ControlsListsEveryControlWithItsPlaceValueRangeAndGhosting) {
  HostPanel* panel = makePanel("List");
  // This slider has no label, so the script addresses it by number, as #1.
  HostControl* slider = add(panel, "HSlideControl", descriptor(DescriptorSlider, 400, 0, 70), "");
  add(panel, "FileControl", descriptor(DescriptorText, 64), "Save \"Scene\" File");
  HostControl* tension = add(panel, "FloatControl", descriptor(DescriptorFloat), "Tension");
  HostControl* cut = add(panel, "ButtonControl", descriptor(DescriptorSized, 102), "Cut");
  setInteger(slider, ControlRangeMax, 130);
  ValueCell cell{};
  cell.number = FloatValue{ValueKindFloat, 0, 1e-5};
  tension->setControlTag(tension, ControlValue, &cell);
  // Ghosting is set by drawing in that mode before the panel opens, and it has to last until the
  // list is written.
  cut->drawControl(cut, DrawModeGhost);
  const std::string path = tempPath("list.txt");
  // The script writes the label's inner quotes with backslashes. They have to be undone to find
  // the file control, and the list puts them back.
  run(panel,
      "set #1 100\nset \"Save \\\"Scene\\\" File\" \"out dir/a.lws\"\ncontrols " + path + "\n");
  // Each y adds the height of the control above: 10, then 10 + 20 = 30, 30 + 24 = 54 and 54 + 24 =
  // 78. The slider shows the raised maximum of 130, not the 70 it was made with.
  EXPECT_EQ(readFile(path),
            "#1 HSlideControl \"\" x=10 y=10 value=100 max=130 ghosted=0\n"
            "#2 FileControl \"Save \\\"Scene\\\" File\" x=10 y=30 value=\"out dir/a.lws\" max=0 "
            "ghosted=0\n"
            "#3 FloatControl \"Tension\" x=10 y=54 value=1e-05 max=0 ghosted=0\n"
            "#4 ButtonControl \"Cut\" x=10 y=78 value=0 max=0 ghosted=1\n");
}

TEST_F(PictureTest, SnapshotShowsControlsValuesAndEveryRecordedDrawingAsWellFormedSvg) {
  HostPanel* panel = makeSheet();
  redrawButton->drawControl(redrawButton, DrawModeGhost);
  const std::string path = tempPath("sheet.svg");
  run(panel, "snapshot " + path + "\n");
  const std::string svg = readFile(path);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. It
  // also stops the test on an empty file, for which the substr below would throw.
  ASSERT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", 0), 0u) << svg;
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  // The file is read in binary, so line ends translated while writing would show up here.
  EXPECT_EQ(svg.find('\r'), std::string::npos);
  // A point becomes a rectangle of 1 by 1. Line ends move by half a pixel to the pixel centres, so
  // x 3 becomes 3.5 and y -6 becomes -5.5.
  const char* expectedParts[] = {
      "<title>Sheet &lt;1&gt;</title>",
      // the canvas picture in the palette, lines as whole pixels
      "<rect x=\"1\" y=\"2\" width=\"1\" height=\"1\" fill=\"#f0f0f0\"/>",
      "<line x1=\"3.5\" y1=\"4.5\" x2=\"5.5\" y2=\"-5.5\" stroke=\"#3c3c3c\"",
      "<rect x=\"7\" y=\"8\" width=\"9\" height=\"10\" fill=\"#6e6e6e\"/>",
      "fill=\"rgb(63,126,252)\"",
      ">draw 0</text>",
      ">a &quot;&lt;&amp;&gt;&quot; \xc3\xbf</text>",  // the byte 0xFF is the letter y-diaeresis
      // the slider with its label, the ghosted button with its label on its face
      "<g opacity=\"0.4\">",
      ">Rows</text>",
      ">Redraw</text>",
  };
  // Each part may stand anywhere in the file: their order is not checked.
  for (const char* part : expectedParts) EXPECT_NE(svg.find(part), std::string::npos) << part;
}

TEST_F(PictureTest, SnapshotShowsTheScenesCodePageAsUtf8) {
  HostPanel* panel = makePanel("\xe9t\xe9");
  // Byte 0x80 is the euro sign in Windows-1252 but a control code in Latin-1, so this label tells
  // the two code pages apart.
  add(panel, "FileControl", descriptor(DescriptorText, 20), "Fichier \x80");
  const std::string path = tempPath("accents.svg");
  // The accented bytes also pass through the script, which must keep them unchanged. In the
  // literal a hex escape runs on to the first character that is not a hex digit; here the j and
  // the space end it.
  run(panel, "set #1 \"d\xe9j\xe0 vu.lws\"\n"
             "snapshot " + path + "\n");
  const std::string svg = readFile(path);
  // The single byte E9 becomes the two bytes C3 A9.
  EXPECT_NE(svg.find("<title>\xc3\xa9t\xc3\xa9</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">Fichier \xe2\x82\xac</text>"), std::string::npos) << svg;  // the euro sign
  EXPECT_NE(svg.find(">d\xc3\xa9j\xc3\xa0 vu.lws</text>"), std::string::npos) << svg;
}

}  // namespace
