/*
 * Builds the SVG text of a panel by appending elements in painting order, so whatever is written
 * later covers what came before. svgSnapshot lays down the background and the panel's own picture,
 * then for each control its face followed by its recorded picture. Everything goes through one
 * SvgWriter, which turns the host's pixel rules into SVG geometry and holds the text until take()
 * hands it over. Recorded calls take their colours from the palette or their own RGB numbers,
 * while control faces use the fixed panel shades.
 */
#include "pictures/svg_snapshot.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "panels/control_metrics.h"
#include "panels/value_text.h"
#include "pictures/palette.h"
#include "text/windows1252.h"

namespace host {
namespace {

// Recorded calls carry a palette code, which becomes the hex colour text that SVG attributes take.
std::string paletteHex(int32_t code) { return hexText(paletteColour(code)); }

const std::string kPanelFill = hexText(panelShades().panel);
const std::string kFaceFill = hexText(panelShades().face);
const std::string kFieldFill = hexText(panelShades().field);
const std::string kInk = hexText(panelShades().ink);
const std::string kAccent = hexText(panelShades().accent);

// Text in the metric of the host: 8 pixels a byte, the top of the text at y.
constexpr int kFontSize = 12;
// SVG places text by its baseline and the host by its top, so text at y = 20 is written with y =
// 31.
constexpr int kBaseline = 11;

// XML-safe text: each byte as the character it stands for in the scene files' code page,
// markup characters escaped, control characters shown as '?', so that the file always parses.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    const char32_t c = windows1252Character(static_cast<unsigned char>(byte));
    // The test is on the converted character, not the byte: byte 0x80 is the euro sign in
    // Windows-1252 and passes, while a result among the control codes 0x7f to 0x9f becomes '?'.
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) {
      out += '?';
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

// Collects the elements in call order. Only text() escapes what it is given; fills, anchors, extra
// attributes and raw() go in as they stand, so callers must pass those as finished markup.
class SvgWriter {
 public:
  void rect(long long x, long long y, long long w, long long h, std::string_view fill,
            std::string_view extra = {}) {
    // SVG does not allow a negative width or height. With x = 10 and w = -4 the box becomes x = 6,
    // w = 4.
    if (w < 0) x += w, w = -w;  // a box drawn with a negative size covers the same pixels
    if (h < 0) y += h, h = -h;
    out_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
            std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
            std::string(fill) + "\"" + std::string(extra) + "/>\n";
  }

  // Lines cover whole pixels, both ends included, as the host draws them.
  void line(long long x1, long long y1, long long x2, long long y2, std::string_view colour) {
    if (x1 == x2 || y1 == y2) {
      // The + 1 counts the end pixel: from x = 2 to x = 5 the box is 4 wide, and a line whose ends
      // coincide is a single pixel. A filled box also keeps these edges sharp, where a stroke
      // could be smoothed.
      rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - std::min(x1, x2) + 1,
           std::max(y1, y2) - std::min(y1, y2) + 1, colour);
      return;
    }
    // A slanted line runs between pixel centres, and the square caps carry the stroke half a pixel
    // past both of them.
    out_ += "<line x1=\"" + half(x1) + "\" y1=\"" + half(y1) + "\" x2=\"" + half(x2) + "\" y2=\"" +
            half(y2) + "\" stroke=\"" + std::string(colour) + "\" stroke-linecap=\"square\"/>\n";
  }

  void text(long long x, long long y, std::string_view text, std::string_view fill,
            std::string_view anchor = "start") {
    if (text.empty()) return;
    // textLength makes the viewer fit the text to the host's width, so a different monospace font
    // cannot push labels or values out of place.
    out_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + kBaseline) +
            "\" textLength=\"" + std::to_string(textWidthOf(text)) +
            "\" lengthAdjust=\"spacingAndGlyphs\" text-anchor=\"" + std::string(anchor) +
            "\" fill=\"" + std::string(fill) + "\">" + escaped(text) + "</text>\n";
  }

  void raw(std::string_view text) { out_ += text; }
  // Moves the text out, so this is the last call on a writer.
  std::string take() { return std::move(out_); }

 private:
  // The centre of pixel `value`, written exactly.
  static std::string half(long long value) {
    // Works on the doubled value to stay in whole numbers. 3 gives 7 and "3.5"; -3 gives -5 and
    // "-2.5"; -1 gives -1 and "-0.5", where the sign has to be written apart because the whole
    // part is 0.
    const long long twice = 2 * value + 1;
    return (twice < 0 ? "-" : "") + std::to_string((twice < 0 ? -twice : twice) / 2) + ".5";
  }
  std::string out_;
};

std::string rgb(int32_t r, int32_t g, int32_t b) {
  // Each part is held to 0..255, so 300 is written as 255 and -5 as 0.
  const auto part = [](int32_t v) { return std::to_string(std::clamp(v, 0, 255)); };
  return "rgb(" + part(r) + "," + part(g) + "," + part(b) + ")";
}

void drawPicture(SvgWriter& svg, const Picture& picture) {
  for (const DrawCall& call : picture.calls) {
    const auto& n = call.numbers;
    const std::string colour = paletteHex(call.colour);
    switch (call.kind) {
      case DrawKind::Point:
        svg.rect(n[0], n[1], 1, 1, colour);
        break;
      case DrawKind::Line:
        svg.line(n[0], n[1], n[2], n[3], colour);
        break;
      case DrawKind::Box:
        svg.rect(n[0], n[1], n[2], n[3], colour);
        break;
      case DrawKind::RGBBox:
        // This kind carries its colour in the first three numbers, so the box starts at n[3];
        // call.colour plays no part here.
        svg.rect(n[3], n[4], n[5], n[6], rgb(n[0], n[1], n[2]));
        break;
      case DrawKind::Text:
        svg.text(n[0], n[1], call.text, colour);
        break;
      case DrawKind::Control:  // a request to draw a control, not a drawing of its own
        break;
    }
  }
}

// Where a slider's knob stands within its track, from its value in its range.
long long knobOffset(const ControlRecord& control, long long track) {
  // Widened before subtracting, because the distance between two 32-bit limits may not fit in 32
  // bits.
  const long long span = static_cast<long long>(control.rangeMax) - control.rangeMin;
  // An empty or reversed range, or a control no longer than its knob, keeps the knob at the start
  // and avoids a division by zero.
  if (span <= 0 || track <= 0) return 0;
  const long long into = std::clamp<long long>(control.integer - control.rangeMin, 0, span);
  // Multiplies before dividing so the fraction is not lost: value 25 in 0..100 on a track of 84
  // gives 25 * 84 / 100 = 21.
  return into * track / span;
}

// Buttons show their label on their face; the other controls to the left of their hot area.
void drawFace(SvgWriter& svg, const ControlRecord& control) {
  const long long x = hotXOf(control);
  const long long y = control.y;
  const long long w = control.hotWidth;
  const long long h = control.hotHeight;
  const bool button =
      control.type == ControlType::Button || control.type == ControlType::BoolButton;
  if (!button) svg.text(control.x, y + 4, control.label, kInk);
  switch (control.type) {
    case ControlType::Canvas:
      svg.rect(x, y, w, h, kFieldFill);
      break;
    case ControlType::Button:
    case ControlType::BoolButton: {
      const bool on = control.type == ControlType::BoolButton && control.integer != 0;
      svg.rect(x, y, w, h, on ? kAccent : kFaceFill, " stroke=\"#1e1e1e\"");
      // With the "middle" anchor the x given is the centre of the label, not its left end.
      svg.text(x + w / 2, y + 4, control.label, on ? kFieldFill : kInk, "middle");
      break;
    }
    case ControlType::VSlide:
      svg.rect(x, y, w, h, kFieldFill);
      // The track is 16 short of the height because the knob is 16 high. With h = 100 the top
      // value puts it at y + 84, ending exactly on the lower edge.
      svg.rect(x, y + knobOffset(control, h - 16), 16, 16, kFaceFill);
      break;
    case ControlType::HSlide:
      svg.rect(x, y, w, h, kFieldFill);
      svg.rect(x + knobOffset(control, w - 16), y, 16, 16, kFaceFill);
      break;
    case ControlType::File:
    case ControlType::Num:
    case ControlType::Float: {
      svg.rect(x, y, w, h, kFieldFill);
      const std::string value =
          control.type == ControlType::File ? control.text : listedValue(control);
      // The nested svg has its own origin, so the value at 4, 4 is measured from the field's
      // corner. Its size is kept from going negative, which SVG does not accept.
      svg.raw("<svg x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
              std::to_string(std::max(0LL, w)) + "\" height=\"" + std::to_string(std::max(0LL, h)) +
              "\">\n");  // long values are cut at the field's edge
      svg.text(4, 4, value, kInk);
      svg.raw("</svg>\n");
      break;
    }
    case ControlType::Bool:
      svg.rect(x, y, w, h, kFieldFill);
      if (control.integer != 0) svg.rect(x + 5, y + 5, w - 10, h - 10, kAccent);
      break;
  }
}

}  // namespace

std::string svgSnapshot(const HostPanel& panel) {
  // A negative panel size becomes 0, since the same numbers go into the width, height and viewBox.
  const long long width = std::max(0, panelWidthOf(panel));
  const long long height = std::max(0, panelHeightOf(panel));
  SvgWriter svg;
  svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
          "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
          " " + std::to_string(height) + "\" font-family=\"monospace\" font-size=\"" +
          std::to_string(kFontSize) + "\" xml:space=\"preserve\">\n");
  svg.raw("<title>" + escaped(panel.title) + "</title>\n");
  svg.rect(0, 0, width, height, kPanelFill);
  if (panel.picture) drawPicture(svg, *panel.picture);
  for (const auto& control : panel.controls) {
    // The group fades only the face and label. It is closed before the control's picture, so
    // recorded drawing keeps its full strength on a ghosted control.
    if (control->ghosted) svg.raw("<g opacity=\"0.4\">\n");
    drawFace(svg, *control);
    if (control->ghosted) svg.raw("</g>\n");
    if (control->picture) drawPicture(svg, *control->picture);
  }
  svg.raw("</svg>\n");
  return svg.take();
}

}  // namespace host
