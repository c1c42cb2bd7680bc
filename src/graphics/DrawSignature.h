#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <type_traits>

// What a frame would show, without drawing it. While a signature is attached
// to a drawing context, sprites and text fields drawing on that context add
// what they would draw (picture, place, size, angle, text, colours) to it
// and draw nothing. Two frames with equal signatures look the same, so the
// frame loop draws and presents only when the signature changed. It is made
// by the scene's own Draw, so no scene can forget to say what changed.
class DrawSignature {
 public:
  // Attaches to cr until destroyed.
  explicit DrawSignature(cairo_t* cr);
  ~DrawSignature();
  DrawSignature(const DrawSignature&) = delete;
  DrawSignature& operator=(const DrawSignature&) = delete;

  // The signature attached to cr, or null while cr really draws.
  static DrawSignature* Of(cairo_t* cr);

  template <typename Value>
  void Add(const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    AddBytes(&value, sizeof value);
  }
  void Add(const std::wstring& text) { AddBytes(text.data(), text.size() * sizeof(wchar_t)); }
  uint64_t Value() const { return hash_; }

 private:
  void AddBytes(const void* data, size_t size);

  cairo_t* cr_;
  uint64_t hash_ = 14695981039346656037ull;
};
