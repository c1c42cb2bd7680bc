/*
 * Lets a Cairo context carry a running FNV-1a hash in its user data for as long as a DrawSignature
 * object lives. Drawing code finds the hash with Of and feeds it values as raw bytes.
 */
#include "graphics/DrawSignature.h"

namespace {
const cairo_user_data_key_t kSignatureKey = {};
}  // namespace

DrawSignature::DrawSignature(cairo_t* cr) : cr_(cr) {
  cairo_set_user_data(cr_, &kSignatureKey, this, nullptr);
}

DrawSignature::~DrawSignature() {
  // Emptying the slot makes Of return null again, so the context goes back to really drawing.
  cairo_set_user_data(cr_, &kSignatureKey, nullptr, nullptr);
}

DrawSignature* DrawSignature::Of(cairo_t* cr) {
  return cr ? static_cast<DrawSignature*>(cairo_get_user_data(cr, &kSignatureKey)) : nullptr;
}

// FNV-1a: fast, and a frame's few hundred values never collide in practice.
void DrawSignature::AddBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= bytes[i];
    hash_ *= 1099511628211ull;
  }
}
