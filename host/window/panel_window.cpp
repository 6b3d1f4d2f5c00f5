#include "window/panel_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Int_Input.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Toggle_Button.H>

#include <algorithm>
#include <string>
#include <string_view>

#include "panels/control_metrics.h"
#include "panels/user_actions.h"
#include "panels/value_text.h"
#include "pictures/palette.h"
#include "text/windows1252.h"
#include "window/key_codes.h"
#include "window/picture_painter.h"
#include "window/pointer_moves.h"
#include "window/toolkit.h"

namespace host {

// Ties a record to its widgets. The widgets belong to the window, which deletes them as its
// children, so these pointers own nothing. Callbacks and CanvasWidget keep the view's address,
// which is why views_ holds it through a unique_ptr: the vector may grow without moving it.
struct ControlView {
  PanelWindow* window = nullptr;
  ControlRecord* control = nullptr;
  Fl_Widget* widget = nullptr;  // on the control's hot area
  Fl_Box* label = nullptr;      // left of it; buttons show their label on their face
  Fl_Button* browse = nullptr;  // a file field's
  std::string shownText;        // what a text or number field showed last, in UTF-8
};

namespace {

constexpr int kButtonRow = 36;
constexpr int kBrowseWidth = 24;

// Presses, releases and moves of the pointer over the panel go to the panel's mouse callbacks
// in panel coordinates, which are the window's. Only the first button counts.
int sendMouse(PanelWindow& window, int event) {
  HostPanel& panel = window.panel();
  const MouseQualifiers qualifiers{Fl::event_state(FL_SHIFT) != 0, Fl::event_state(FL_CTRL) != 0};
  switch (event) {
    case FL_ENTER:
    case FL_LEAVE:
      return 1;  // so that moves over the widget arrive
    case FL_PUSH:
    case FL_RELEASE:
      if (Fl::event_button() != FL_LEFT_MOUSE) return 0;
      window.moves().send();
      if (event == FL_PUSH) window.enterTypedValues();
      mouseButton(panel, event == FL_PUSH, qualifiers, Fl::event_x(), Fl::event_y());
      return 1;
    case FL_DRAG:
    case FL_MOVE:
      window.moves().queue(panel, Fl::event_x(), Fl::event_y());
      return 1;
    default:
      return 0;
  }
}

// The panel's own area: its background and the picture of its own draw callback.
class PanelSurface : public Fl_Widget {
 public:
  // The height passed in leaves out the button row, so clicks beside OK and Cancel do not count as
  // clicks on the panel.
  PanelSurface(PanelWindow& window, int w, int h) : Fl_Widget(0, 0, w, h), window_(window) {}

  void draw() override {
    const HostPanel& panel = window_.panel();
    const Colour background =
        panel.drawCallback != nullptr ? panelShades().drawing : panelShades().panel;
    paintArea({x(), y(), w(), h()}, background, panel.picture ? &*panel.picture : nullptr);
  }
  int handle(int event) override { return sendMouse(window_, event); }

 private:
  PanelWindow& window_;
};

// A canvas shows the last picture of its draw callback, clipped to its area. It takes the
// keyboard focus when clicked, so that keys go to the panel's key callback.
class CanvasWidget : public Fl_Widget {
 public:
  CanvasWidget(ControlView& view, int x, int y, int w, int h)
      : Fl_Widget(x, y, w, h), view_(view) {}

  void draw() override {
    const auto& picture = view_.control->picture;
    paintArea({x(), y(), w(), h()}, panelShades().field, picture ? &*picture : nullptr);
  }

  int handle(int event) override {
    // Accepting these events is what lets take_focus succeed on a plain widget.
    if (event == FL_FOCUS || event == FL_UNFOCUS) return 1;
    // The focus moves before the press is sent: a field that loses it runs its callback, so its
    // typed value is entered before the panel hears of the click.
    if (event == FL_PUSH && Fl::focus() != this) take_focus();
    return sendMouse(*view_.window, event);
  }

 private:
  ControlView& view_;
};

ControlView& viewOf(void* data) { return *static_cast<ControlView*>(data); }

// Valid only for File, Num and Float controls, whose widgets are Fl_Input or derived from it;
// callers check the type or come from such a field.
Fl_Input& fieldOf(ControlView& view) { return *static_cast<Fl_Input*>(view.widget); }

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text leaves here, so the length below is not computed from npos. For "  12 " first is 2
  // and the last non-blank is 3, which gives length 2 and "12".
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A field's typed text as the control's value. A number field whose text is not a number
// keeps its value, and shows it again.
void enterTyped(ControlView& view) {
  const std::string typed = fieldOf(view).value();
  // Since showControl renews shownText, a text entered when the field lost the focus is not
  // entered a second time by OK.
  if (typed == view.shownText) return;
  view.window->moves().send();
  ControlRecord& control = *view.control;
  if (control.type == ControlType::File) {
    enterText(control, windows1252FromUtf8(typed));
  } else if (control.type == ControlType::Num) {
    if (const auto value = integerWord(trimmed(typed))) enterInteger(control, *value);
  } else if (const auto value = floatWord(trimmed(typed))) {
    enterFloat(control, *value);
  }
  // Runs for refused text too: after "abc" in a number field the record is unchanged, and its
  // value replaces what was typed.
  view.window->showControl(control);
}

void onField(Fl_Widget*, void* data) { enterTyped(viewOf(data)); }

void onBrowse(Fl_Widget*, void* data) {
  ControlView& view = viewOf(data);
  const Fl_Widget* const hadKeys = Fl::focus();
  // Scenes first: the fields that take a path name scene files.
  const char* chosen = fl_file_chooser("Choose a File", "Scene files (*.lws)\tAll files (*)",
                                       fieldOf(view).value());
  view.window->takeKeysBack(hadKeys);
  if (chosen == nullptr) return;
  fieldOf(view).value(chosen);
  enterTyped(view);
}

void onButton(Fl_Widget*, void* data) {
  ControlView& view = viewOf(data);
  view.window->moves().send();
  view.window->enterTypedValues();
  pressControl(*view.control);
  view.window->showControl(*view.control);
}

void onSlider(Fl_Widget* widget, void* data) {
  ControlView& view = viewOf(data);
  // Read first: what the typed values make the module change may show the slider anew.
  const int value = static_cast<Fl_Scrollbar*>(widget)->value();
  view.window->moves().send();
  view.window->enterTypedValues();
  enterInteger(*view.control, value);
  view.window->showControl(*view.control);
}

void onCheck(Fl_Widget* widget, void* data) {
  ControlView& view = viewOf(data);
  const int value = static_cast<Fl_Check_Button*>(widget)->value();
  view.window->moves().send();
  view.window->enterTypedValues();
  enterInteger(*view.control, value);
  view.window->showControl(*view.control);
}

// Keeps a click or Tab from moving the focus to the widget, so keys go on to the canvas or field
// that had it. It also means that clicking OK does not make a field give up its text, which is why
// closeWithOk collects the texts itself.
void noFocus(Fl_Widget& widget) { widget.visible_focus(0); }

// Must run while the window is the current FLTK group, between its base constructor and end(),
// because the new widgets join that group by themselves. The sizes given are provisional;
// showControl sets the real ones.
Fl_Widget* makeWidget(ControlView& view, int x, int y, int w, int h) {
  const ControlRecord& control = *view.control;
  switch (control.type) {
    case ControlType::Canvas:
      return new CanvasWidget(view, x, y, w, h);
    case ControlType::Button:
    case ControlType::BoolButton: {
      Fl_Button* button = control.type == ControlType::Button ? new Fl_Button(x, y, w, h)
                                                              : new Fl_Toggle_Button(x, y, w, h);
      button->copy_label(buttonLabelText(control.label).c_str());
      button->selection_color(FL_SELECTION_COLOR);  // a toggle that is on, in the accent
      button->callback(onButton, &view);
      noFocus(*button);
      return button;
    }
    case ControlType::VSlide:
    case ControlType::HSlide: {
      auto* slider = new Fl_Scrollbar(x, y, w, h);
      slider->type(control.type == ControlType::VSlide ? FL_VERTICAL : FL_HORIZONTAL);
      slider->step(1);
      slider->linesize(1);
      // The callback runs at each change during a drag, not just at the release.
      slider->when(FL_WHEN_CHANGED);
      slider->callback(onSlider, &view);
      noFocus(*slider);
      return slider;
    }
    case ControlType::File:
    case ControlType::Num:
    case ControlType::Float: {
      const bool file = control.type == ControlType::File;
      const int fieldWidth = file ? std::max(0, w - kBrowseWidth) : w;
      // The toolkit's number fields take only what may make a number; the text is still read
      // when it is entered, and one that is no number keeps the value.
      Fl_Input* field = control.type == ControlType::Num ? new Fl_Int_Input(x, y, fieldWidth, h)
                        : control.type == ControlType::Float
                            ? new Fl_Float_Input(x, y, fieldWidth, h)
                            : new Fl_Input(x, y, fieldWidth, h);
      field->when(FL_WHEN_RELEASE);  // Enter is the panel's OK, which enters the text too
      field->callback(onField, &view);
      if (file) {
        // Only file fields get this button, and showControl takes a non-null browse as the sign to
        // share the hot area between the two widgets.
        view.browse = new Fl_Button(x + field->w(), y, kBrowseWidth, h, "...");
        view.browse->callback(onBrowse, &view);
        view.browse->tooltip("Choose a file");
        noFocus(*view.browse);
      }
      return field;
    }
    case ControlType::Bool: {
      auto* check = new Fl_Check_Button(x, y, w, h);
      check->callback(onCheck, &view);
      noFocus(*check);
      return check;
    }
  }
  return nullptr;
}

bool isField(ControlType type) {
  return type == ControlType::File || type == ControlType::Num || type == ControlType::Float;
}

bool showsLabelOnFace(ControlType type) {
  return type == ControlType::Button || type == ControlType::BoolButton;
}

void closeWindow(Fl_Widget* window, void*) { static_cast<PanelWindow*>(window)->closeWithCancel(); }

}  // namespace

// A panel of 300 by 200 gives a window of 300 by 236. The minimum of 1 keeps the panel area from
// being empty when the panel has no size.
PanelWindow::PanelWindow(HostPanel& panel, PointerMoves& moves, const std::string& title)
    : Fl_Double_Window(std::max(1, panelWidthOf(panel)),
                       std::max(1, panelHeightOf(panel)) + kButtonRow),
      panel_(panel),
      moves_(moves) {
  copy_label(title.c_str());
  const int panelHeight = h() - kButtonRow;
  // Made before the controls, so it is drawn beneath them and, as FLTK offers pointer events to
  // later children first, gets only those that no control takes.
  new PanelSurface(*this, w(), panelHeight);
  for (const auto& control : panel.controls) {
    auto view = std::make_unique<ControlView>();
    view->window = this;
    view->control = control.get();
    if (!showsLabelOnFace(control->type) && !control->label.empty()) {
      view->label = new Fl_Box(0, 0, 0, 0);
      view->label->copy_label(labelText(control->label).c_str());
      view->label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }
    view->widget = makeWidget(*view, 0, 0, 0, 0);
    // The view has to be in the list before showControl, which looks it up by the record's
    // address.
    views_.push_back(std::move(view));
    showControl(*control);
  }
  // In the row of 36 pixels the button has 6 above and 6 below its height of 24. In a window 300
  // wide OK spans 120 to 200 and Cancel 210 to 290.
  auto* ok = new Fl_Button(w() - 180, panelHeight + 6, 80, 24, "OK");
  ok->callback(
      [](Fl_Widget* button, void*) { static_cast<PanelWindow*>(button->window())->closeWithOk(); });
  auto* cancel = new Fl_Button(w() - 90, panelHeight + 6, 80, 24, "Cancel");
  cancel->callback([](Fl_Widget* button, void*) {
    static_cast<PanelWindow*>(button->window())->closeWithCancel();
  });
  noFocus(*ok);
  noFocus(*cancel);
  // Ends the group, so that widgets created later do not become children of this window.
  end();
  // Replaces FLTK's default window callback, which would hide the window without the panel being
  // asked to close.
  callback(closeWindow);
}

// Defined here because destroying the unique_ptrs needs the complete ControlView, which the header
// only declares.
PanelWindow::~PanelWindow() = default;

void PanelWindow::showModal() {
  set_modal();
  placeOverTopWindow(*this);
  show();
  giveKeys();
}

void PanelWindow::takeKeysBack(const Fl_Widget* hadThem) {
  // Compared, never followed: the widget that had the keys may belong to a window now gone.
  const auto had = std::find_if(views_.begin(), views_.end(),
                                [hadThem](const auto& view) { return view->widget == hadThem; });
  if (had != views_.end() && (*had)->widget->take_focus() != 0) return;
  giveKeys();
}

void PanelWindow::giveKeys() {
  // The control that the module gave the focus takes the keys; without one, the first canvas
  // or field in the order of creation.
  const auto focused = std::find_if(views_.begin(), views_.end(),
                                    [](const auto& view) { return view->control->focus; });
  if (focused != views_.end()) {
    (*focused)->widget->take_focus();
    return;
  }
  for (const auto& view : views_) {
    if (view->control->type == ControlType::Canvas || isField(view->control->type)) {
      view->widget->take_focus();
      break;
    }
  }
}

// Brings the widgets in line with the record after a user action or a change by the module.
// Setting values here runs no callbacks, so it does not loop back into the user actions.
void PanelWindow::showControl(const ControlRecord& control) {
  const auto found = std::find_if(views_.begin(), views_.end(), [&control](const auto& view) {
    return view->control == &control;
  });
  // A record without a view in this window is ignored.
  if (found == views_.end()) return;
  ControlView& view = **found;
  const int hotX = hotXOf(control);
  const int labelWidth = hotX - control.x;
  if (view.label != nullptr)
    view.label->resize(control.x, control.y, labelWidth, control.hotHeight);
  // A file control 100 wide gets a field of 76 and a browse button of 24 at its right; one
  // narrower than the button gets a field of width 0.
  const int fieldWidth =
      view.browse != nullptr ? std::max(0, control.hotWidth - kBrowseWidth) : control.hotWidth;
  // Compared before the resize below, which overwrites the old place.
  const bool moved = view.widget->x() != hotX || view.widget->y() != control.y ||
                     view.widget->w() != fieldWidth || view.widget->h() != control.hotHeight;
  view.widget->resize(hotX, control.y, fieldWidth, control.hotHeight);
  if (view.browse != nullptr)
    view.browse->resize(hotX + fieldWidth, control.y, kBrowseWidth, control.hotHeight);

  switch (control.type) {
    case ControlType::Canvas:
    case ControlType::Button:
      break;
    case ControlType::BoolButton: {
      const bool on = control.integer != 0;
      view.widget->labelcolor(on ? fl_rgb_color(panelShades().field.red, panelShades().field.green,
                                                panelShades().field.blue)
                                 : FL_FOREGROUND_COLOR);
      static_cast<Fl_Button*>(view.widget)->value(on ? 1 : 0);
      break;
    }
    case ControlType::VSlide:
    case ControlType::HSlide: {
      auto* slider = static_cast<Fl_Scrollbar*>(view.widget);
      // Guards against a reversed range, for which clamp would be undefined: with 5 and 2 the top
      // becomes 5 and the slider has a single position.
      const int32_t top = std::max(control.rangeMin, control.rangeMax);
      slider->bounds(control.rangeMin, top);
      // With nothing to scroll the knob fills the track.
      slider->slider_size(top > control.rangeMin ? 0.1 : 1.0);
      // Only the knob is clamped: with a range of 0 to 10 and a value of 25 it stands at 10 while
      // the record keeps 25.
      slider->value(
          static_cast<int>(std::clamp<long long>(control.integer, control.rangeMin, top)));
      break;
    }
    case ControlType::File:
    case ControlType::Num:
    case ControlType::Float:
      // Remembered exactly as put into the field, because enterTyped compares against it to tell
      // whether the user changed anything.
      view.shownText = control.type == ControlType::File  ? utf8FromWindows1252(control.text)
                       : control.type == ControlType::Num ? std::to_string(control.integer)
                                                          : floatText(control.number);
      fieldOf(view).value(view.shownText.c_str());
      break;
    case ControlType::Bool:
      static_cast<Fl_Check_Button*>(view.widget)->value(control.integer != 0 ? 1 : 0);
      break;
  }
  for (Fl_Widget* widget :
       {static_cast<Fl_Widget*>(view.label), view.widget, static_cast<Fl_Widget*>(view.browse)}) {
    // The label and the browse button are null for controls that have none.
    if (widget == nullptr) continue;
    if (control.ghosted) {
      widget->deactivate();
    } else {
      widget->activate();
    }
    widget->redraw();
  }
  // A control that moved leaves its old place for the panel behind it to paint over.
  if (moved) redraw();
}

// Needed because neither Enter nor a click on OK takes the focus from the field being edited.
// Fields left unchanged are skipped inside enterTyped.
void PanelWindow::enterTypedValues() {
  for (const auto& view : views_) {
    if (isField(view->control->type)) enterTyped(*view);
  }
}

// The order matters: the waiting move happened before this gesture, and the typed values must be
// in the records before the close is asked for.
void PanelWindow::closeWithOk() {
  moves_.send();
  enterTypedValues();
  closePanel(panel_, true);
}

void PanelWindow::closeWithCancel() { closePanel(panel_, false); }

// Enter and Escape are taken first, so they do not reach the panel's key callback. A key that
// panelKeyCode does not translate returns false and stays with the toolkit.
bool PanelWindow::sendKey() {
  const int key = Fl::event_key();
  if (key == FL_Enter || key == FL_KP_Enter) {
    closeWithOk();
    return true;
  }
  if (key == FL_Escape) {
    closeWithCancel();
    return true;
  }
  if (key == FL_Tab) return false;  // the toolkit's way from field to field
  const auto code =
      panelKeyCode(key, std::string_view(Fl::event_text(), Fl::event_length()), Fl::event_state());
  if (!code) return false;
  moves_.send();
  pressKey(panel_, *code);
  return true;
}

int PanelWindow::handle(int event) {
  // FLTK offers a key to the focused widget and then to its parents, so typing in a field is used
  // up there, while a canvas lets it through to sendKey.
  if (event == FL_KEYBOARD) return sendKey() ? 1 : Fl_Double_Window::handle(event);
  // The children's own shortcuts come first; sendKey runs only when none of them took the key.
  if (event == FL_SHORTCUT) return Fl_Double_Window::handle(event) != 0 || sendKey() ? 1 : 0;
  return Fl_Double_Window::handle(event);
}

}  // namespace host
