/* "LWPanelServices": panels, controls, value cells and drawing. */
#ifndef KEYLOOM_HOSTAPI_PANEL_SERVICES_H
#define KEYLOOM_HOSTAPI_PANEL_SERVICES_H

#include <stddef.h>
#include <stdint.h>

#include "abi_check.h"
#include "module_api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A panel is opaque to the module; the host defines the record. */
typedef struct HostPanel HostPanel;

/* ---- value cells: the small records through which control values pass ---- */

typedef enum ValueKind { ValueKindText = 1, ValueKindInteger = 2, ValueKindFloat = 3 } ValueKind;

typedef struct TextValue {
  int32_t kind; /* ValueKindText */
  char *buffer;
  int32_t length; /* capacity of buffer, terminator included */
} TextValue;

typedef struct IntegerValue {
  int32_t kind;   /* ValueKindInteger */
  intptr_t value; /* also handles, callbacks and user data */
} IntegerValue;

typedef struct FloatValue {
  int32_t kind; /* ValueKindFloat */
  int32_t unused;
  double value;
} FloatValue;

typedef union ValueCell {
  int32_t kind;
  TextValue text;
  IntegerValue integer;
  FloatValue number;
} ValueCell;

/* ---- control descriptors ---- */

typedef enum DescriptorKind {
  DescriptorText = 1,   /* width */
  DescriptorInteger = 2,
  DescriptorFloat = 3,
  DescriptorBool = 8,
  DescriptorSlider = 15, /* length, minimum, maximum */
  DescriptorSized = 19   /* width, height (0: the host's) */
} DescriptorKind;

typedef struct ControlDescriptor {
  int32_t kind;
  int32_t values[3];
} ControlDescriptor;

/* ---- controls ---- */

/* A control handle is a table of three functions; the host's record starts with it. */
typedef struct HostControl HostControl;
struct HostControl {
  void (*drawControl)(HostControl *control, int32_t mode);
  int32_t (*getControlTag)(HostControl *control, int32_t tag, ValueCell *cell);
  int32_t (*setControlTag)(HostControl *control, int32_t tag, ValueCell *cell);
};

typedef enum DrawMode { DrawModeDraw = 1, DrawModeGhost = 2, DrawModeRedraw = 3 } DrawMode;

typedef enum ControlTag {
  ControlX = 0,
  ControlY = 1,
  ControlHeight = 3,
  ControlValue = 4,
  ControlHotX = 5,
  ControlHotY = 6,
  ControlHotWidth = 7,
  ControlHotHeight = 8,
  ControlLabelWidth = 9,
  ControlDrawCallback = 13,
  ControlEventCallback = 14,
  ControlUserData = 16,
  ControlPanel = 17,
  ControlRangeMax = 20,
  ControlFocus = 21
} ControlTag;

/* Draw and event callbacks of a control get the control and its ControlUserData. */
typedef void (*ControlCallback)(HostControl *control, void *userData);

/* ---- panels ---- */

typedef enum PanelTag {
  PanelWidth = 2,
  PanelHeight = 3,
  PanelDrawCallback = 7,
  PanelUserData = 12,
  PanelKeyCallback = 13,
  PanelMouseButtonCallback = 15,
  PanelMouseMoveCallback = 16,
  PanelRaise = 23
} PanelTag;

/* Panel callbacks get the panel and its PanelUserData first. */
typedef void (*PanelDrawFunction)(HostPanel *panel, void *userData);
typedef void (*PanelKeyFunction)(HostPanel *panel, void *userData, int32_t key);
typedef void (*PanelMouseFunction)(HostPanel *panel, void *userData, int32_t flags, int32_t x,
                                   int32_t y);

/* Mouse flags given to the panel's mouse callbacks. */
#define KL_MOUSE_DOWN 0x80
#define KL_MOUSE_SHIFT 0x02
#define KL_MOUSE_CTRL 0x01

/* openPanel flags. */
#define KL_OPEN_DIALOG 7
#define KL_OPEN_MAIN 23
#define KL_OPEN_LIST 5

/* Palette codes, named by their role in the dope sheet. */
typedef enum PaletteCode {
  PaletteEmpty = 0x1002,     /* 4098 background of empty places */
  PaletteHighlight = 0x1003, /* 4099 highlight background, plain names */
  PaletteInk = 0x1004,       /* 4100 ruler, header text, highlighted keys */
  PaletteAccent = 0x1009,    /* 4105 highlighted names, marked key boxes */
  PaletteDark = 0x100a,      /* 4106 plain keys, chip edge */
  PaletteRuler = 0x100b      /* 4107 ruler strip, row lines, major ticks */
} PaletteCode;

/* Codes of the special keys; printable keys arrive as their character codes. */
typedef enum KeyCode {
  KeyF1 = 0x1001,
  KeyLeft = 0x1010,
  KeyRight = 0x1011,
  KeyUp = 0x1012,
  KeyDown = 0x1013,
  KeyDelete = 0x1020
} KeyCode;

/* The drawing table: every function takes the panel to draw on first. */
typedef struct DrawFunctions {
  void (*drawPoint)(HostPanel *panel, int32_t colour, int32_t x, int32_t y);
  void (*unused1)(void);
  void (*drawLine)(HostPanel *panel, int32_t colour, int32_t x1, int32_t y1, int32_t x2,
                   int32_t y2);
  void (*drawBox)(HostPanel *panel, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h);
  void (*drawRGBBox)(HostPanel *panel, int32_t r, int32_t g, int32_t b, int32_t x, int32_t y,
                     int32_t w, int32_t h);
  void (*unused5)(void);
  int32_t (*textWidth)(HostPanel *panel, const char *text);
  void (*drawText)(HostPanel *panel, const char *text, int32_t colour, int32_t x, int32_t y);
} DrawFunctions;

typedef struct PanelServices PanelServices;
struct PanelServices {
  HostPanel *(*createPanel)(const char *title, PanelServices *services);
  void (*destroyPanel)(HostPanel *panel);
  int32_t (*openPanel)(HostPanel *panel, int32_t flags); /* nonzero: closed with OK */
  void (*unused3)(void);
  void (*unused4)(void);
  void (*unused5)(void);
  /* Sizes pass an integer's address; the other tags pass (set) or receive (get) the value. */
  int32_t (*getPanelTag)(HostPanel *panel, int32_t tag, void *value);
  int32_t (*setPanelTag)(HostPanel *panel, int32_t tag, void *value);
  HostControl *(*addControl)(HostPanel *panel, const char *typeName,
                             const ControlDescriptor *descriptor, const char *label);
  void (*unused9)(void);
  DrawFunctions *drawing;
  void *userData;            /* the entry function keeps the Layout function table here */
  GlobalLookup globalLookup; /* and the host's global lookup here */
};

#if KL_HOST_ABI_32
KL_STATIC_ASSERT(sizeof(TextValue) == 12, "text cell: kind, buffer, length");
KL_STATIC_ASSERT(sizeof(IntegerValue) == 8, "integer cell: kind, value");
KL_STATIC_ASSERT(offsetof(FloatValue, value) == 8, "float cell: 4 empty bytes, then the float");
KL_STATIC_ASSERT(sizeof(FloatValue) == 16, "float cell size");
KL_STATIC_ASSERT(sizeof(ControlDescriptor) == 16, "descriptor: four 32-bit integers");
KL_STATIC_ASSERT(sizeof(HostControl) == 12, "control table: three slots");
KL_STATIC_ASSERT(sizeof(DrawFunctions) == 32, "drawing table: eight slots");
KL_STATIC_ASSERT(offsetof(PanelServices, addControl) == 32, "addControl is slot 8");
KL_STATIC_ASSERT(offsetof(PanelServices, drawing) == 40, "drawing table is slot 10");
KL_STATIC_ASSERT(offsetof(PanelServices, userData) == 44, "user data is slot 11");
KL_STATIC_ASSERT(offsetof(PanelServices, globalLookup) == 48, "global function is slot 12");
#endif

#ifdef __cplusplus
}
#endif

#endif
