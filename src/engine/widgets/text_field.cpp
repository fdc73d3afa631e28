#include "engine/widgets/text_field.h"

#include <optional>

#include "engine/engine.h"
#include "engine/render/fonts.h"
#include "engine/utf8.h"
#include "engine/widgets/text_layout.h"

namespace veyra {
namespace {

constexpr char32_t kBullet = 0x2022;
constexpr float kCaretWidth = 2;
/// Between the caret and the ink of the last glyph of a line, in units of the font size.
constexpr float kCaretGap = 0.04f;
constexpr double kBlinkSeconds = 0.53;

/// How far the ink of a glyph reaches along its line, from the top left corner of the text; none for a blank.
std::optional<fonts::InkSpan> InkOf(const TextLayout& text, const TextGlyph& glyph) {
  const fonts::InkSpan ink =
      glyph.sprite ? fonts::InkSpan{fonts::kPictureBox.min.x, fonts::kPictureBox.max.x} : fonts::Ink(glyph.character);
  if (ink.right <= ink.left) return std::nullopt;
  return fonts::InkSpan{glyph.pen.x + ink.left * text.fontSize, glyph.pen.x + ink.right * text.fontSize};
}

/// The middle of the caret when it stands before a glyph, from the top left corner of the text. Between two letters
/// it stands on the pen, which lies between their inks; after the last letter of a line it stands wholly beyond that
/// letter's ink, which may reach the pen, and before the first wholly in front of its ink, in the room the field
/// leaves there.
Vec2 CaretBefore(const TextLayout& text, int index) {
  const bool atEnd = index >= std::ssize(text.glyphs);
  const Vec2 pen = atEnd ? text.endPen : text.glyphs[index].pen;
  const std::optional<fonts::InkSpan> before =
      index > 0 && text.glyphs[index - 1].pen.y == pen.y ? InkOf(text, text.glyphs[index - 1]) : std::nullopt;
  const std::optional<fonts::InkSpan> after = atEnd ? std::nullopt : InkOf(text, text.glyphs[index]);
  constexpr float kHalf = kCaretWidth / 2;
  float x = pen.x;
  if (before && !after) x = std::max(pen.x, before->right + kCaretGap * text.fontSize) + kHalf;
  if (after && !before) x = std::min(pen.x, after->left) - kHalf;
  return {x, pen.y + (fonts::kBaseline - fonts::kLineHeight / 2) * text.fontSize};
}

}  // namespace

TextField::TextField(Kind kind, float fontSize, Color ink, const Insets& padding)
    : kind_(kind), viewport_(node().AddChild("Viewport").Fill(padding)) {
  viewport_->Add<Mask>();
  Vec2 align = kind == Kind::Paragraph ? kTopLeft : kLeft;
  placeholder = viewport_->AddChild("Placeholder")
                    .Add<Label>("", fontSize, ink.WithAlpha(0.55f))
                    .SetAlign(align)
                    .Fill({.left = kCaretWidth});
  label = viewport_->AddChild("Text").Add<Label>("", fontSize, ink).SetAlign(align);
  if (kind == Kind::Display) {
    label->SingleLine().Fill();
  } else if (kind == Kind::Paragraph) {
    label->Plain().FitHeight().Strip(kTop, 0, {.left = kCaretWidth, .right = kCaretWidth});
  } else {
    label->Plain().FitSize().Dock(kLeft, {kCaretWidth, 0});
  }
  caretMark_ = label->node().AddChild("Caret").SetSize({kCaretWidth, fontSize * 1.1f}).Hide();
  caretMark_->Add<Box>(ink, 1);
}

void TextField::SetText(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  Refresh();
  if (notify) onValueChanged.Invoke(std::string(text_));
}

void TextField::Refresh() {
  label->SetText(kind_ == Kind::Password ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), kBullet)) : text_);
  placeholder->SetShown(text_.empty());
  blinkStart_ = GameTime().unscaledNow;
}

bool TextField::focused() const { return GameInput().focus() == this; }

void TextField::Focus() {
  if (kind_ == Kind::Display) return;
  GameInput().SetFocus(this);
  Refresh();
}

void TextField::OnFocusLost() { onEndEdit.Invoke(std::string(text_)); }

void TextField::OnPointerDown(Vec2 point) {
  Focus();
  if (focused()) MoveCaretTo(label->node().ToCanvas().Inverse().Apply(point));
}

Vec2 TextField::CaretPoint() const { return label->TextOrigin() + CaretBefore(label->layout(), caret_); }

void TextField::MoveCaretTo(Vec2 pointInLabel) {
  // Being on the nearest line counts for far more than being near along it.
  constexpr float kLineWeight = 1000;
  const TextLayout& text = label->layout();
  Vec2 point = pointInLabel - label->TextOrigin();
  auto distance = [&](int index) {
    Vec2 away = CaretBefore(text, index) - point;
    return std::abs(away.y) * kLineWeight + std::abs(away.x);
  };
  caret_ = 0;
  for (int i = 1; i <= std::ssize(text.glyphs); ++i) {
    if (distance(i) < distance(caret_)) caret_ = i;
  }
}

bool TextField::Accepts(char32_t character, const std::u32string& before) const {
  if (character == '\n') return kind_ == Kind::Paragraph;
  if (character < ' ' || character == 0x7F) return false;
  if (kind_ != Kind::Integer && kind_ != Kind::Decimal) return true;
  if (caret_ == 0 && before.starts_with('-')) return false;
  if (character == '-') return caret_ == 0;
  if (character == '.') return kind_ == Kind::Decimal && before.find('.') == before.npos;
  return character >= '0' && character <= '9';
}

void TextField::Edit(const std::u32string& characters, int caret) {
  std::string text = EncodeUtf8(characters);
  if (!Editable() || text == text_) return;
  text_ = text;
  caret_ = caret;
  Refresh();
  onValueChanged.Invoke(text);
}

void TextField::OnText(std::string_view text) {
  if (!Editable()) return;
  std::u32string characters = DecodeUtf8(text_);
  for (char32_t character : DecodeUtf8(text)) {
    if (std::ssize(characters) >= characterLimit) break;
    if (Accepts(character, characters)) characters.insert(caret_++, 1, character);
  }
  Edit(characters, caret_);
}

void TextField::OnKey(Key key) {
  std::u32string characters = DecodeUtf8(text_);
  int length = static_cast<int>(characters.size());
  blinkStart_ = GameTime().unscaledNow;
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) Edit(characters.erase(caret_ - 1, 1), caret_ - 1);
      break;
    case Key::Delete:
      Edit(characters.erase(caret_, 1), caret_);
      break;
    case Key::Left:
    case Key::Right:
      caret_ = std::clamp(caret_ + (key == Key::Left ? -1 : 1), 0, length);
      break;
    case Key::Up:
    case Key::Down:
      MoveCaretTo(CaretPoint() + Vec2{0, (key == Key::Up ? 1 : -1) * label->fontSize() * fonts::kLineHeight});
      break;
    case Key::Home:
    case Key::End:
      caret_ = key == Key::Home ? 0 : length;
      break;
    case Key::Paste:
      return OnText(GameInput().Clipboard());
    case Key::Copy:
      if (kind_ != Kind::Password) GameInput().SetClipboard(text_);
      break;
    case Key::Enter:
      if (kind_ == Kind::Paragraph) return OnText("\n");
      GameInput().SetFocus(nullptr);
      return onSubmit.Invoke(std::string(text_));
    case Key::Escape:
      return GameInput().SetFocus(nullptr);
    case Key::Tab:
      return FocusNext();
    default:
      break;
  }
}

void TextField::FocusNext() {
  std::vector<TextField*> fields = Engine::Current().FindAll<TextField>();
  std::rotate(fields.begin(), std::ranges::find(fields, this) + 1, fields.end());
  for (TextField* field : fields) {
    bool reachable =
        field->usable() && GameInput().PressTarget(field->node().CanvasBounds().center()) == &field->node();
    if (reachable && field->Editable()) return field->Focus();
  }
}

void TextField::OnLateFrame() {
  if (kind_ == Kind::Display) return;
  bool hasFocus = focused();
  if (focusMark) focusMark->SetShown(hasFocus);
  caretMark_->SetShown(hasFocus && Editable() &&
                       std::fmod(GameTime().unscaledNow - blinkStart_, 2 * kBlinkSeconds) < kBlinkSeconds);

  // The text slides so that the caret stays in sight, and shows its start again once the focus has left.
  Vec2 room = viewport_->rect().size();
  Vec2 caret = hasFocus ? CaretBefore(label->layout(), caret_) : Vec2{};
  caretMark_->At(kTopLeft, caret);
  Node& text = label->node();
  if (kind_ == Kind::Paragraph) {
    float halfLine = label->fontSize() * fonts::kLineHeight / 2;
    text.SetY(std::max({std::min(text.position().y, -caret.y - halfLine), -caret.y + halfLine - room.y, 0.0f}));
  } else {
    float leastShift = caret.x - room.x + 2 * kCaretWidth;
    text.SetX(kCaretWidth -
              std::max({std::min(kCaretWidth - text.position().x, caret.x - room.x / 3), leastShift, 0.0f}));
  }
}

}  // namespace veyra
