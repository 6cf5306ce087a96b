// Draws the report program's pictures from report/resources/thumbnails.txt: the thumbnails
// (100 x 100, 24 bits, a small page sketch with the report's name in the lower 20 pixels; the
// highlighted one on a tinted background) as whole bitmap files, the toolbar's strip of four
// 80 x 15 buttons, and the resource script that names them.
//   thumbgen <thumbnails.txt> <output folder>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom up, as the file keeps the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }

  void Fill(int l, int t, int r, int b, COLORREF color) {
    RECT rect = {l, t, r, b};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
  }
  void Frame(int l, int t, int r, int b, COLORREF color) {
    Fill(l, t, r, t + 1, color);
    Fill(l, b - 1, r, b, color);
    Fill(l, t, l + 1, b, color);
    Fill(r - 1, t, r, b, color);
  }
  void Text(const std::string& text, RECT rect, int height, int weight, COLORREF color,
            UINT format) {
    HFONT font =
        CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(dc_, font);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, color);
    DrawTextA(dc_, text.c_str(), -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc_, old);
    DeleteObject(font);
  }
  void Polygon(const std::vector<POINT>& points, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ oldBrush = SelectObject(dc_, brush);
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    ::Polygon(dc_, points.data(), static_cast<int>(points.size()));
    SelectObject(dc_, oldBrush);
    SelectObject(dc_, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
  }
  void Line(int x1, int y1, int x2, int y2, COLORREF color, int width = 1) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
    SelectObject(dc_, old);
    DeleteObject(pen);
  }

  bool Save(const std::string& path) const {
    GdiFlush();
    int rowBytes = (width_ * 3 + 3) & ~3;
    int pixelBytes = rowBytes * height_;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixelBytes;
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = height_;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = pixelBytes;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(static_cast<const char*>(bits_), pixelBytes);
    return static_cast<bool>(out);
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  void* bits_ = nullptr;
  HGDIOBJ old_;
};

constexpr COLORREF kInk = RGB(90, 90, 110);
constexpr COLORREF kLight = RGB(200, 205, 215);
constexpr COLORREF kAccent = RGB(70, 110, 170);
constexpr COLORREF kWarm = RGB(215, 150, 80);

bool IsLandscape(const std::string& sketch) {
  return sketch == "week-panels" || sketch == "month" || sketch == "timeline";
}

void MiniMonth(Canvas& c, int x, int y, int w, int h) {
  c.Fill(x, y, x + w, y + 2, kAccent);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 7; ++col) {
      c.Fill(x + col * w / 7, y + 4 + row * (h - 4) / 4, x + col * w / 7 + 1,
             y + 5 + row * (h - 4) / 4, kInk);
    }
  }
}

// The sketch of a page's content inside (l, t, r, b).
void Sketch(Canvas& c, const std::string& sketch, int l, int t, int r, int b) {
  int w = r - l, h = b - t;
  c.Fill(l, t, r, t + 4, kAccent);  // the heading band
  t += 6;
  h = b - t;
  if (sketch == "day") {
    for (int i = 0; i < 11; ++i) {
      int y = t + i * h / 11;
      c.Line(l, y, r, y, kLight);
      c.Fill(l, y + 1, l + 5, y + 3, kInk);
    }
    c.Fill(l + 8, t + h / 11 + 1, l + w * 2 / 3, t + 2 * h / 11, kWarm);
    c.Fill(l + 8, t + 5 * h / 11 + 1, l + w / 2, t + 6 * h / 11, kAccent);
  } else if (sketch == "week-cells") {
    for (int i = 0; i < 4; ++i) {
      c.Frame(l, t + i * h / 4, l + w / 2, t + (i + 1) * h / 4 + 1, kInk);
      c.Frame(l + w / 2, t + i * h / 4, r, t + (i + 1) * h / 4 + 1, kInk);
      c.Fill(l + 3, t + i * h / 4 + 4, l + w / 3, t + i * h / 4 + 5, kWarm);
    }
  } else if (sketch == "week-bands") {
    for (int i = 0; i < 6; ++i) {
      int y = t + i * h / 6;
      c.Fill(l, y, r, y + h / 6 - 2, i % 2 ? kLight : RGB(225, 230, 240));
      c.Fill(l + 3, y + 3, l + w / 2, y + 4, kInk);
    }
  } else if (sketch == "week-panels") {
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 3; ++col) {
        int x = l + col * (w * 3 / 4) / 3, y = t + row * h / 2;
        c.Frame(x, y, x + (w * 3 / 4) / 3 - 1, y + h / 2 - 1, kInk);
        c.Fill(x + 2, y + 3, x + (w * 3 / 4) / 3 - 4, y + 4, kWarm);
      }
    }
    MiniMonth(c, l + w * 3 / 4 + 2, t + 2, w / 4 - 3, h / 3);
    MiniMonth(c, l + w * 3 / 4 + 2, t + h / 2, w / 4 - 3, h / 3);
  } else if (sketch == "month") {
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 7; ++col) {
        int x = l + col * w / 7, y = t + row * h / 5;
        c.Frame(x, y, x + w / 7 + 1, y + h / 5 + 1, kInk);
        if ((row * 7 + col) % 5 == 2) c.Fill(x + 2, y + 3, x + w / 7 - 2, y + 4, kWarm);
      }
    }
  } else if (sketch == "year") {
    for (int i = 0; i < 12; ++i) {
      int x = l + (i % 3) * w / 3, y = t + (i / 3) * h / 4;
      MiniMonth(c, x + 1, y + 1, w / 3 - 3, h / 4 - 3);
    }
  } else if (sketch == "list" || sketch == "address-list") {
    for (int i = 0; i < 12; ++i) {
      int y = t + 2 + i * (h - 2) / 12;
      c.Fill(l, y, l + w / 4, y + 1, kAccent);
      c.Fill(l + w / 4 + 3, y, r - (i % 3) * 6, y + 1, kInk);
    }
  } else if (sketch == "year-list") {
    c.Fill(l, t, l + w / 3, t + h / 5, kWarm);
    for (int i = 0; i < 9; ++i) {
      int y = t + h / 5 + 4 + i * (h - h / 5 - 4) / 9;
      c.Fill(l + 2, y, r - 2 - (i % 4) * 4, y + 1, kInk);
    }
  } else if (sketch == "list-months") {
    for (int i = 0; i < 10; ++i) {
      int y = t + 2 + i * (h - 2) / 10;
      c.Fill(l, y, l + w * 2 / 3 - (i % 3) * 4, y + 1, kInk);
    }
    for (int i = 0; i < 3; ++i)
      MiniMonth(c, l + w * 2 / 3 + 3, t + i * h / 3 + 2, w / 3 - 3, h / 3 - 6);
  } else if (sketch == "timeline") {
    for (int i = 0; i < 12; ++i) {
      int y = t + i * h / 12;
      c.Line(l, y, r, y, kLight);
    }
    c.Fill(l + w / 8, t + 2, l + w / 2, t + 5, kWarm);
    c.Fill(l + w / 3, t + h / 3, r - w / 6, t + h / 3 + 3, kAccent);
    c.Fill(l + w / 5, t + 2 * h / 3, l + w * 3 / 5, t + 2 * h / 3 + 3, kWarm);
  } else if (sketch == "cards") {
    for (int i = 0; i < 3; ++i) {
      int y = t + i * h / 3;
      c.Frame(l, y, r, y + h / 3 - 2, kInk);
      c.Fill(l + 3, y + 3, l + 10, y + 12, kLight);
      c.Fill(l + 13, y + 4, r - 6, y + 5, kAccent);
      c.Fill(l + 13, y + 8, r - 12, y + 9, kInk);
    }
  } else if (sketch == "labels") {
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 3; ++col) {
        int x = l + col * w / 3, y = t + row * h / 6;
        c.Frame(x, y, x + w / 3 - 1, y + h / 6 - 1, kLight);
        c.Fill(x + 2, y + 3, x + w / 3 - 4, y + 4, kInk);
      }
    }
  }
}

bool DrawThumbnail(const std::string& sketch, const std::string& caption, bool highlighted,
                   const std::string& path) {
  Canvas c(100, 100);
  c.Fill(0, 0, 100, 100, highlighted ? RGB(214, 228, 248) : RGB(245, 245, 245));
  bool landscape = IsLandscape(sketch);
  int pw = landscape ? 70 : 52, ph = landscape ? 52 : 70;
  int l = (100 - pw) / 2, t = 6 + (72 - ph) / 2;
  c.Fill(l + 3, t + 3, l + pw + 3, t + ph + 3, RGB(170, 170, 170));  // the page's shadow
  c.Fill(l, t, l + pw, t + ph, RGB(255, 255, 255));
  c.Frame(l, t, l + pw, t + ph, RGB(120, 120, 120));
  Sketch(c, sketch, l + 5, t + 5, l + pw - 5, t + ph - 5);
  RECT captionRect = {2, 80, 98, 100};
  c.Text(caption, captionRect, 12, highlighted ? FW_BOLD : FW_NORMAL,
         highlighted ? RGB(20, 50, 110) : RGB(40, 40, 40),
         DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
  return c.Save(path);
}

void DrawSymbol(Canvas& c, const std::string& symbol, int x) {
  // x: the left edge of a 13 x 13 box, 1 pixel from the top.
  if (symbol == "printer") {
    c.Fill(x + 3, x >= 0 ? 1 : 1, x + 10, 5, RGB(255, 255, 255));
    c.Frame(x + 3, 1, x + 10, 5, RGB(60, 60, 60));
    c.Fill(x, 5, x + 13, 11, RGB(110, 110, 120));
    c.Fill(x + 3, 9, x + 10, 14, RGB(255, 255, 255));
    c.Frame(x + 3, 9, x + 10, 14, RGB(60, 60, 60));
  } else if (symbol == "left") {
    c.Polygon({{x + 10, 2}, {x + 10, 12}, {x + 3, 7}}, kAccent);
  } else if (symbol == "right") {
    c.Polygon({{x + 3, 2}, {x + 3, 12}, {x + 10, 7}}, kAccent);
  } else if (symbol == "cross") {
    c.Line(x + 3, 3, x + 11, 11, RGB(180, 40, 40), 2);
    c.Line(x + 11, 3, x + 3, 11, RGB(180, 40, 40), 2);
  }
}

bool DrawToolbar(const std::vector<std::vector<std::string>>& buttons, const std::string& path) {
  int count = static_cast<int>(buttons.size());
  Canvas c(80 * count, 15);
  c.Fill(0, 0, 80 * count, 15, RGB(192, 192, 192));
  for (int i = 0; i < count; ++i) {
    const std::string& symbol = buttons[i][0];
    bool before = buttons[i][1] == "before";
    const std::string& words = buttons[i][2];
    int left = i * 80;
    int symbolX = before ? left + 3 : left + 80 - 16;
    DrawSymbol(c, symbol, symbolX);
    RECT text = {before ? left + 18 : left + 2, 0, before ? left + 78 : left + 62, 15};
    c.Text(words, text, 11, FW_NORMAL, RGB(0, 0, 0), (before ? DT_LEFT : DT_RIGHT) | DT_VCENTER);
  }
  return c.Save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: thumbgen <thumbnails.txt> <output folder>\n");
    return 2;
  }
  std::ifstream source(argv[1]);
  if (!source) {
    std::fprintf(stderr, "thumbgen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string folder = argv[2];
  std::string script = "// Made by thumbgen from report/resources/thumbnails.txt; do not edit.\n";
  std::vector<std::vector<std::string>> buttons;
  std::string line;
  int thumbs = 0, lineNumber = 0;
  while (std::getline(source, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string kind, rest;
    words >> kind;
    if (kind == "thumb") {
      int icon = 0;
      std::string sketch;
      words >> icon >> sketch;
      std::getline(words >> std::ws, rest);
      if (icon < 1 || sketch.empty() || rest.empty()) {
        std::fprintf(stderr, "thumbgen: line %d: bad thumbnail\n", lineNumber);
        return 1;
      }
      std::string normal = "tbmp" + std::to_string(icon) + ".bmp";
      std::string highlighted = "tbmps" + std::to_string(icon) + ".bmp";
      if (!DrawThumbnail(sketch, rest, false, folder + "/" + normal) ||
          !DrawThumbnail(sketch, rest, true, folder + "/" + highlighted)) {
        std::fprintf(stderr, "thumbgen: cannot write the thumbnails of %d\n", icon);
        return 1;
      }
      script += "IDR_TBMP" + std::to_string(icon) + " TBMP \"" + normal + "\"\n";
      script += "IDR_TBMPS" + std::to_string(icon) + " TBMP \"" + highlighted + "\"\n";
      ++thumbs;
    } else if (kind == "button") {
      std::string symbol, side;
      words >> symbol >> side;
      std::getline(words >> std::ws, rest);
      buttons.push_back({symbol, side, rest});
    } else {
      std::fprintf(stderr, "thumbgen: line %d: unknown entry %s\n", lineNumber, kind.c_str());
      return 1;
    }
  }
  if (thumbs == 0 || buttons.empty() || !DrawToolbar(buttons, folder + "/toolbar.bmp")) {
    std::fprintf(stderr, "thumbgen: nothing to draw or the toolbar could not be written\n");
    return 1;
  }
  std::ofstream out(folder + "/thumbnails.rci");
  out << script;
  return out ? 0 : 1;
}
