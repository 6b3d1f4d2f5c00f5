// The main panel opened over a hand-built scene, for tests that act on it while it is open.
#pragma once

#include <functional>

#include "entry/stages.h"
#include "state/key_index.h"
#include "support/fake_host.h"
#include "support/fake_panel.h"
#include "test_scene.h"

namespace paneltest {

// The canvas's drawing origin on the main panel, as the fake host's metrics place it.
inline constexpr int32_t kCanvasX = 20;
inline constexpr int32_t kCanvasY = 10;

// The y of the centre line of canvas row r.
inline int32_t rowCentre(int32_t r) { return kCanvasY + 37 + 14 * r; }

struct MainPanelSession {
  MainPanelSession() {
    state.panels = &panels.services;
    panels.services.userData = &host.layout;  // as the entry function leaves it
  }
  ~MainPanelSession() { dropKeyIndex(state); }  // built by the canvas's pictures
  MainPanelSession(const MainPanelSession&) = delete;
  MainPanelSession& operator=(const MainPanelSession&) = delete;

  // Opens the main panel over the scene as it stands (attached in item order unless attached
  // already) and runs `user` while it is open; the panel is then cancelled. Panels opened from
  // it are handed to `whileDialogOpen`.
  void open(const std::function<void()>& user) {
    if (state.itemCount == 0) scene.attach(state);
    panel = nullptr;
    panels.whileOpen = [this, &user](fake::PanelRecord& opened) {
      if (panel) return whileDialogOpen ? whileDialogOpen(opened) : 0;
      panel = &opened;
      user();
      return 0;
    };
    openMainPanel(state);
  }

  std::function<int32_t(fake::PanelRecord&)> whileDialogOpen;

  fake::ControlRecord& canvas() { return fake::at(*panel, 1); }
  fake::ControlRecord& rowSlider() { return fake::at(*panel, 2); }
  fake::ControlRecord& frameSlider() { return fake::at(*panel, 3); }

  // The canvas's drawControl calls, counted from the last forgetRedraws.
  fake::PanelHost::Draws canvasDraws() const { return panels.drawsOf(fake::at(*panel, 1)); }
  void forgetRedraws() { panels.forgetDraws(canvas()); }

  void press(int32_t x, int32_t y, int32_t modifiers = 0) {
    fake::mouse(*panel, KL_MOUSE_DOWN | modifiers, x, y);
  }
  void release(int32_t x, int32_t y) { fake::mouse(*panel, 0, x, y); }
  void move(int32_t x, int32_t y) { host::mouseMove(*panel, x, y); }
  void key(int32_t code) { host::pressKey(*panel, code); }

  fake::Host host;
  fake::PanelHost panels;
  TestScene scene;
  EditorState state = host.makeState();
  fake::PanelRecord* panel = nullptr;
};

}  // namespace paneltest
