// A field that takes typed and pasted text.
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/widgets/label.h"

namespace veyra {

class TextField : public Placeable<TextField, Control> {
 public:
  enum class Kind {
    Line,
    Paragraph,  ///< Wraps, and Enter breaks the line.
    Password,
    Integer,  ///< Takes digits and a leading minus.
    Decimal,  ///< Also one point.
    Display,  ///< Read-only; shows tags and escapes as pictures.
  };

  TextField(Kind kind, float fontSize, Color ink, const Insets& padding);

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;  ///< The focus has left.
  Event<const std::string&> onSubmit;   ///< Enter, in a field of one line.
  int characterLimit = 2000;
  bool readOnly = false;
  Ref<Label> label;
  Ref<Label> placeholder;
  Ref<Node> focusMark;  ///< Optional; shown while the field has the focus.

  const std::string& text() const { return text_; }
  void SetText(std::string text, bool notify = true);
  bool focused() const;
  void Focus();

  void OnPointerDown(Vec2 point) override;
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;
  void OnLateFrame() override;

 private:
  bool Editable() const { return !readOnly && kind_ != Kind::Display; }
  bool Accepts(char32_t character, const std::u32string& before) const;
  void Edit(const std::u32string& characters, int caret);
  void MoveCaretTo(Vec2 pointInLabel);
  Vec2 CaretPoint() const;
  void FocusNext();
  void Refresh();

  Kind kind_;
  std::string text_;
  int caret_ = 0;
  double blinkStart_ = 0;
  Ref<Node> viewport_;
  Ref<Node> caretMark_;
};

}  // namespace veyra
